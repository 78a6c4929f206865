#pragma once

#include "WheelRound.h"

// Seven Up Down: a jar is shaken over two dice and lifted on the server's
// total; down wins on 2 to 6, up on 8 to 12 and seven on 7.
class sevenupdownmanager : public WheelRound
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SevenUpDownManager)
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString jar READ jar NOTIFY jarChanged)
    Q_PROPERTY(int total READ total NOTIFY jarChanged)
    Q_PROPERTY(QVariantList dice READ dice NOTIFY jarChanged)
public:
    explicit sevenupdownmanager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();
    // The area of a total: 0 down, 1 up, 2 seven; -1 for a text that is no total.
    static int areaOfTotal(const QString &card);
    // Two die faces that add up to the total, the larger first.
    static QList<int> dicePair(int total);

    // "rest", "shaking" (over the dice) or "lifted" (the dice are seen).
    QString jar() const { return m_jar; }
    int total() const { return m_total; }
    QVariantList dice() const;

    Q_INVOKABLE void ClickedSeveDown() { placebet(QStringLiteral("0")); }
    Q_INVOKABLE void ClickedSevenUp() { placebet(QStringLiteral("1")); }
    Q_INVOKABLE void ClickedTie() { placebet(QStringLiteral("2")); }

signals:
    void jarChanged();

protected:
    void revealRound(const RoundStatus &decided, const QJsonObject &raw) override;
    int winnerArea(const RoundStatus &decided) const override;

private:
    static Routine animatedice(sevenupdownmanager &self, QString card);
    static Routine highlight(sevenupdownmanager &self, int area);
    void setJar(const QString &jar);

    QString m_jar = QStringLiteral("rest");
    int m_total = 0;
};
