#pragma once

#include "WheelRound.h"

// The games with a ring of 24 lights: when a round is decided a light runs
// its laps round the ring and stops on the server's light; light c (from 1)
// stands for the area of code ((c - 1) mod 8) + 1. The chips then gather at
// the game's collector, drop into the winning area and go to the seats,
// the player's only when this round's result paid something.
class RingRound : public WheelRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(int light READ light NOTIFY lightChanged)
    Q_PROPERTY(int winner READ winner NOTIFY lightChanged)
public:
    static constexpr int Lights = 24;
    struct Chase
    {
        int laps = 2;     // full laps before the stop is armed
        int stepMs = 100; // per light
        int collectMs = 700;
    };

    RingRound(Services &services, RoundGame game, WheelRules rules, Chase chase, QObject *parent = nullptr);

    // The lit light, from 0; -1 while none is.
    int light() const { return m_light; }
    // The decided round's winning area, from its end to the clear-up; -1 otherwise.
    int winner() const { return m_winner; }
    static int codeOfLight(int light) { return light % 8 + 1; }

signals:
    void lightChanged();

protected:
    void revealRound(const RoundStatus &decided, const QJsonObject &raw) override;
    void settle(const RoundStatus &decided, int winner) override;
    void clearReveal() override;
    // The stop is armed: the laps are done, at the time `at` on the clock.
    virtual void armed(const RoundStatus &, qint64 /*at*/) { }
    // One second into the end, as the light sets off.
    virtual void started(const RoundStatus &) { }

private:
    static Routine HighlightSequence(RingRound &self, RoundStatus decided, int chase, qint64 end);
    void setLight(int light);

    const Chase m_chase;
    int m_light = -1;
    int m_winner = -1;
    int m_chaseSerial = 0; // a new one ends the running chase
};
