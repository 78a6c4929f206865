#include "RouletteBets.h"
#include "RouletteManager.h"
#include "RouletteWheel.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoulette)

// From the decided status: the ball rests at 13.5 s, the result is asked
// for at 16 s and the table is reset at 17 s, all for the decided round.
Routine RouletteManager::restart(RouletteManager &self, RoundStatus decided, int opening)
{
    Clock &clock = self.m_services.clock;
    const QString round = decided.game_data.first().id;
    bool ok = false;
    const int number = decided.game_data.first().winning.toInt(&ok);
    // The ball jumps into its pocket over the last 1.3 s, knocking every 0.3 s.
    constexpr int LandingMs = 1300;
    constexpr int KnockMs = 300;
    co_await clock.sleep(RestMs - LandingMs);
    for (int knocked = KnockMs; knocked < LandingMs; knocked += KnockMs) {
        co_await clock.sleep(KnockMs);
        self.m_services.audio.play(QStringLiteral("tick"));
    }
    co_await clock.sleep(LandingMs % KnockMs);
    if (ok && number >= 0 && number <= 36)
        self.SetResult(number, opening == self.m_openings);
    else
        qCWarning(lcRoulette).noquote() << QStringLiteral("no pocket for ") + decided.game_data.first().winning;
    co_await clock.sleep(ResultMs - RestMs);
    GetResult(self, round);
    co_await clock.sleep(ResetMs - ResultMs);
    updatedata(self);
    if (opening != self.m_openings)
        co_return; // the next round's table is left as it is
    self.m_canbet = false;
    self.m_table.fill(0);
    self.m_footprints.clear();
    self.m_totalBet = 0;
    self.setRound(false, true);
    emit self.tableChanged();
}

// The ball is in its pocket: the table pays its own chips and shows the number.
void RouletteManager::SetResult(int number, bool sameRound)
{
    m_spinning = false;
    m_ball = number;
    double totalWin = 0;
    QList<int> winners;
    for (int area = 0; sameRound && area < m_table.size(); ++area) {
        if (m_table.at(area) <= 0)
            continue;
        const int paid = roulette::payout(roulette::areas().at(area), number, m_table.at(area));
        totalWin += paid;
        if (paid > 0) {
            m_table[area] = paid;
            winners.append(area);
        } else {
            m_table[area] = 0;
        }
    }
    m_balance += totalWin;
    m_winShown = totalWin > 0 && m_totalBet > 0;
    m_winText = QStringLiteral("WIN ") + QString::number(totalWin, 'f', 2);
    if (m_winShown)
        m_services.audio.play(QStringLiteral("win"));
    if (sameRound) {
        m_totalBet = 0;
        m_footprints.clear();
    }
    m_resultText = roulette::resultText(number);
    m_resultColour = roulette::resultColour(number);
    m_results.prepend(QVariantMap{{QStringLiteral("text"), m_resultText}, {QStringLiteral("colour"), m_resultColour}});
    while (m_results.size() > 15)
        m_results.removeLast();
    emit wheelChanged();
    emit tableChanged();
    collect(*this, winners, m_spins);
}

// The winning number blinks a second after the ball settles; the winning
// chips are gathered away 2.5 s after the result.
Routine RouletteManager::collect(RouletteManager &self, QList<int> areas, int spins)
{
    co_await self.m_services.clock.sleep(1000);
    Blink(self, self.m_ball);
    co_await self.m_services.clock.sleep(1500);
    if (spins != self.m_spins)
        co_return;
    for (int area : std::as_const(areas))
        self.m_table[area] = 0;
    emit self.tableChanged();
}

void RouletteManager::exit()
{
    m_canbet = false;
    m_exitShown = true;
    emit panelsChanged();
}

void RouletteManager::backtogame()
{
    m_canbet = gamestart();
    m_exitShown = false;
    emit panelsChanged();
}

void RouletteManager::showhistory()
{
    if (m_lastwinning.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please play atleast 1 round to view winning history"), 1500);
        return;
    }
    m_historyShown = true;
    emit panelsChanged();
}

void RouletteManager::closeHistory()
{
    m_historyShown = false;
    emit panelsChanged();
}
