#pragma once

#include "RingRound.h"

// Car Roulette: eight cars round a track lined with 24 lights. A light makes
// three laps and stops in the fourth on the server's light, while a car laps
// the track three times, one lap a second, and stops at the winning car.
class CarRouletteManager : public RingRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(bool carShown READ carShown NOTIFY carChanged)
    Q_PROPERTY(double carLaps READ carLaps NOTIFY carChanged)
    Q_PROPERTY(int carDrives READ carDrives NOTIFY carChanged)
public:
    static constexpr int CarLaps = 3;
    static constexpr int LapMs = 1000;

    explicit CarRouletteManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();
    // Where along a lap car `code` (1 to 8) waits: evenly round the track,
    // between two lights; the start is at 0.
    static double waypoint(int code) { return (code - 0.5) / 8; }

    bool carShown() const { return m_carShown; }
    // How far the car drives this round, in laps: three and the way to the winner.
    double carLaps() const { return m_carLaps; }
    int carDrives() const { return m_carDrives; }

    Q_INVOKABLE void ClickedTayota() { placebet(QStringLiteral("1")); }
    Q_INVOKABLE void ClickedMahindra() { placebet(QStringLiteral("2")); }
    Q_INVOKABLE void ClickedAudi() { placebet(QStringLiteral("3")); }
    Q_INVOKABLE void ClickedBMW() { placebet(QStringLiteral("4")); }
    Q_INVOKABLE void ClickedMerc() { placebet(QStringLiteral("5")); }
    Q_INVOKABLE void ClickedPorche() { placebet(QStringLiteral("6")); }
    Q_INVOKABLE void ClickedLamborghini() { placebet(QStringLiteral("7")); }
    Q_INVOKABLE void ClickedFerrari() { placebet(QStringLiteral("8")); }

signals:
    void carChanged();

protected:
    void GetTimer() override;
    // The bot seats show a name and a picture, no coins.
    QString botCoin(const QString &) const override { return {}; }
    void revealRound(const RoundStatus &decided, const QJsonObject &raw) override;
    void started(const RoundStatus &decided) override;

private:
    static Routine HighlightWinner(CarRouletteManager &self, int area);

    bool m_carShown = false;
    double m_carLaps = 0;
    int m_carDrives = 0;
};
