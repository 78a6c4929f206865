#include "RingRound.h"

#include "CoinPayout.h"

RingRound::RingRound(Services &services, RoundGame game, WheelRules rules, Chase chase, QObject *parent)
    : WheelRound(services, std::move(game), std::move(rules), parent), m_chase(chase)
{ }

void RingRound::setLight(int light)
{
    if (m_light == light)
        return;
    m_light = light;
    emit lightChanged();
}

void RingRound::revealRound(const RoundStatus &decided, const QJsonObject &)
{
    setLight(-1);
    m_winner = winnerArea(decided);
    emit lightChanged();
    HighlightSequence(*this, decided, ++m_chaseSerial, m_services.clock.now());
}

// Each step of the chase has its own time on the clock, counted from the
// round's end: a step that comes late shortens the wait for the next, so the
// light stops when it should however long a frame takes. A light that the
// server did not name keeps circling until the clear-up.
Routine RingRound::HighlightSequence(RingRound &self, RoundStatus decided, int chase, qint64 end)
{
    Clock &clock = self.m_services.clock;
    const qint64 first = end + 1000;
    co_await clock.sleep(first - clock.now());
    if (chase != self.m_chaseSerial)
        co_return;
    self.setOnline(false);
    self.started(decided);
    const int stop = decided.game_cards.isEmpty() ? 0 : decided.game_cards.first().card.toInt();
    int current = 0;
    int laps = 0;
    qint64 step = 0;
    bool stopping = false;
    while (chase == self.m_chaseSerial) {
        self.setLight(current);
        if (stopping && current == stop - 1)
            co_return;
        self.m_services.audio.play(QStringLiteral("tick"));
        const qint64 next = first + ++step * self.m_chase.stepMs;
        co_await clock.sleep(next - clock.now());
        if (++current == Lights) {
            current = 0;
            if (++laps == self.m_chase.laps) {
                stopping = true;
                self.armed(decided, next);
            }
        }
    }
}

void RingRound::settle(const RoundStatus &decided, int winner)
{
    m_services.audio.play(QStringLiteral("coins"));
    const QString round = decided.game_data.first().id;
    payOut(m_coins, m_services.clock, m_services.random,
        CoinPayout{winner >= 0 ? QList<int>{winner} : QList<int>(), true, false,
            [this, round] { return wonRound(round); }, int(m_seats.size()), m_chase.collectMs, 700});
}

void RingRound::clearReveal()
{
    ++m_chaseSerial;
    m_winner = -1;
    m_light = -1;
    emit lightChanged();
}
