// The round's end, counted from its trigger: the blinking winner, the chips'
// payout, the result and the balance, and the table cleared.
#include "RoundClient.h"

#include "CoinPayout.h"
#include "MoneyText.h"
#include "ProfileRequest.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRound)

// When the next round opens before this one's end has run its course, the
// rest leaves the new round's table alone: only the result and the balance
// still come.
Routine RoundClient::highlightwin(RoundClient &self, int round)
{
    Clock &clock = self.m_services.clock;
    const QString winning = self.m_status.game_data.first().winning;
    const QString decided = self.roundId(); // the result asked for is this round's
    const int winner = self.areaOfWinning(winning);
    co_await clock.sleep(self.m_game.blinkAt);
    self.m_services.audio.play(QStringLiteral("winner"));
    self.m_blinkArea = winner < 0 ? int(self.m_game.areas.size()) - 1 : winner;
    for (int step = 0; step < 7; ++step) {
        self.m_blinkGreen = step % 2 == 1;
        emit self.blinkChanged();
        if (step < 6)
            co_await clock.sleep(500);
    }
    self.m_blinkArea = -1;
    emit self.blinkChanged();
    GetResult(self, decided);
    updatedata(self);
    if (round != self.m_roundSerial)
        co_return;
    MoveAllcoinsintoTop(self, winner);
    self.m_labels.clear();
    for (int i = 0; i < self.m_game.areas.size(); ++i)
        self.m_labels.append(QStringLiteral("0"));
    emit self.labelsChanged();
    self.m_check = false;
    co_await clock.sleep(self.m_game.zeroAt - self.m_game.settleAt);
    if (round != self.m_roundSerial)
        co_return;
    self.m_stakes.fill(0);
    self.ShowLast10Win();
}

Routine RoundClient::GetResult(RoundClient &self, QString roundId)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), roundId);
    const auto reply = co_await s.api.post<BetResult>(self.m_game.resultPath, form, self.m_game.calls());
    if (reply)
        self.announce(*reply);
}

void RoundClient::announce(const BetResult &reply)
{
    const bool won = reply.code == 102 || (reply.code == 103 && m_game.winOn103WithAmount && reply.win_amount > 0);
    if (won) {
        m_services.audio.play(QStringLiteral("win"));
        showtoastmessage(m_game.winText + money::Plain(reply.win_amount));
    } else if (reply.code == 103) {
        m_services.audio.play(QStringLiteral("lose"));
        showtoastmessage(QStringLiteral("Better Luck Next Time, You Lost ") + money::Plain(reply.diff_amount));
    }
}

Routine RoundClient::updatedata(RoundClient &self)
{
    Services &s = self.m_services;
    const auto reply = co_await profile::request(s.api, QStringLiteral("1"));
    if (!reply)
        co_return;
    if (!profile::store(s.config, *reply, profile::WalletOnly))
        qCInfo(lcRound).noquote() << QStringLiteral("error ") + reply->message;
    else
        self.afterBalanceRefresh();
    emit self.ownChanged();
}

// The chips go to the winner, then to the player and the seats.
void RoundClient::MoveAllcoinsintoTop(RoundClient &self, int winner)
{
    self.m_services.audio.play(QStringLiteral("coins"));
    CoinPayout plan;
    if (winner >= 0)
        plan.winners = {winner};
    plan.playerPaid = paidIf(winner >= 0 && self.m_stakes.value(winner) > 0);
    plan.seats = int(self.m_seats.size());
    payOut(self.m_coins, self.m_services.clock, self.m_services.random, plan);
}

Routine RoundClient::startcards(RoundClient &self, int round)
{
    co_await self.m_services.clock.sleep(self.m_game.clearAt);
    if (round != self.m_roundSerial || !self.hasDealt())
        co_return;
    self.clearDealt();
    self.m_coins.clear();
    self.m_waiting = true;
    emit self.roundChanged();
}
