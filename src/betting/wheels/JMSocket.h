#pragma once

#include "WheelRound.h"

// Jhandi Munda: six faces to bet on; the decided round's dice are thrown one
// by one onto free slots of their faces' rows, and every face shown blinks.
class JMSocket : public WheelRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList dice READ dice NOTIFY diceChanged)
    Q_PROPERTY(int landed READ landed NOTIFY diceChanged)
public:
    static constexpr int HEART_VALUE = 1, SPADE_VALUE = 2, DIAMOND_VALUE = 3, CLUB_VALUE = 4, FACE_VALUE = 5,
                         FLAG_VALUE = 6;
    static constexpr int Slots = 6; // a row holds every die of one face

    explicit JMSocket(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();

    struct Die
    {
        int face = 0; // 1 to 6
        int slot = 0; // in the face's row
    };
    QList<Die> thrown() const { return m_dice; }
    // Each die as {face, slot}, in throw order.
    QVariantList dice() const;
    // How many of them have landed.
    int landed() const { return m_landed; }

    void onTimer(const QString &text) override;

signals:
    void diceChanged();

protected:
    void revealRound(const RoundStatus &decided, const QJsonObject &raw) override;
    int settleAt(const RoundStatus &decided) const override;
    int resultAt(const RoundStatus &decided) const override { return settleAt(decided) + 2000; }
    int resetAt(const RoundStatus &decided) const override { return resultAt(decided); }
    void settle(const RoundStatus &decided, int winner) override;
    void clearReveal() override;

private:
    static QList<int> faces(const RoundStatus &decided);
    static Routine cardanim(JMSocket &self, QList<int> faces);
    static Routine zeroLater(JMSocket &self, int tick);

    QList<QList<int>> m_free; // the free slots of each face's row
    QList<Die> m_dice;
    int m_landed = 0;
    int m_tick = 0;
};
