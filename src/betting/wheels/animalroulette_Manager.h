#pragma once

#include "RingRound.h"

// Animal Roulette: eight animals inside a ring of lights. The light makes two
// laps and stops in the third on the server's light, and the winning
// animal blinks; the chips gather at the lit light.
class animalroulette_Manager : public RingRound
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimalRouletteManager)
    QML_UNCREATABLE("made by the scene registry")
public:
    explicit animalroulette_Manager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();

    Q_INVOKABLE void ClickedTiger() { placebet(QStringLiteral("1")); }
    Q_INVOKABLE void ClickedSnake() { placebet(QStringLiteral("2")); }
    Q_INVOKABLE void ClickedShark() { placebet(QStringLiteral("3")); }
    Q_INVOKABLE void ClickedWolf() { placebet(QStringLiteral("4")); }
    Q_INVOKABLE void ClickedCheeta() { placebet(QStringLiteral("5")); }
    Q_INVOKABLE void ClickedBear() { placebet(QStringLiteral("6")); }
    Q_INVOKABLE void ClickedWhale() { placebet(QStringLiteral("7")); }
    Q_INVOKABLE void ClickedLion() { placebet(QStringLiteral("8")); }

protected:
    void armed(const RoundStatus &decided, qint64 at) override;

private:
    static Routine HighlightWinner(animalroulette_Manager &self, int area, qint64 at);
};
