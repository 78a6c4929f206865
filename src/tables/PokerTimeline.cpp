#include "PokerGameSocketManager.h"

// One countdown per game: two seconds of waiting, then 5 … 1, then the
// start is asked for and the bet boxes come up.
Routine PokerGameSocketManager::startCountdown(PokerGameSocketManager &self, int round)
{
    self.m_counting = true;
    co_await self.m_services.clock.sleep(2000);
    self.m_waiting = false;
    for (int left = 5; left > 0; --left) {
        self.m_countdown = left;
        emit self.tableChanged();
        self.m_services.sound.PlayClip(QStringLiteral("tick"));
        co_await self.m_services.clock.sleep(1000);
    }
    self.m_counting = false;
    if (round != self.m_countdownRound)
        co_return;
    self.m_gamestart = true;
    self.m_betsShown = true;
    self.emitEvent(QStringLiteral("start-game"),
        {{QStringLiteral("blind_1"), self.m_choice.Blind1_Value},
            {QStringLiteral("table_id"), self.m_session.tableId}});
    self.drawSeats();
}

// The hole cards: two rounds to the seats dealt in, 0.15 s apart, each
// landing 0.4 s after it leaves.
Routine PokerGameSocketManager::dealHole(PokerGameSocketManager &self, QStringList users)
{
    self.m_dealing = true;
    for (int card = 0; card < 2; ++card)
        for (const QString &user : users) {
            const int seat = self.seatOf(user);
            if (seat < 0)
                continue;
            self.m_services.sound.PlayClip(QStringLiteral("card"));
            emit self.dealt(seat, card);
            co_await self.m_services.clock.sleep(150);
        }
    co_await self.m_services.clock.sleep(400);
    self.m_dealing = false;
    self.drawSeats();
}

// The list holds the newest card first and the flop, in its own order, last:
// of n cards out, places 1 to 3 show rows n-3 to n-1, the turn row n-4 and
// the river row 0.
int PokerGameSocketManager::middleRow(int n, int place)
{
    return place < 3 ? n - 3 + place : n - 1 - place;
}

// Middle cards from … to-1 (in the order they came out) fly to their places.
Routine PokerGameSocketManager::dealMiddle(PokerGameSocketManager &self, int from, int to)
{
    const QList<PokerMiddleCard> rows = self.m_status.middle_card;
    const int n = std::min<int>(int(rows.size()), 5);
    for (int k = from; k < to; ++k) {
        self.m_services.sound.PlayClip(QStringLiteral("card"));
        emit self.middleDealt(k);
        co_await self.m_services.clock.sleep(150);
    }
    co_await self.m_services.clock.sleep(400);
    for (int k = from; k < to && k < n; ++k)
        self.m_middle[k] = rows.at(middleRow(n, k)).card.toLower();
    emit self.tableChanged();
}

// The winner's seat lights up for two seconds with every hand shown, then
// the table clears for the next game.
Routine PokerGameSocketManager::winnerSequence(PokerGameSocketManager &self)
{
    self.m_winner = self.m_status.winner_user_id;
    const bool won = self.m_winner == self.m_services.config.GetId();
    self.m_services.sound.PlayClip(won ? QStringLiteral("win") : QStringLiteral("lose"));
    self.drawSeats();
    co_await self.m_services.clock.sleep(2000);
    self.m_winner.clear();
    self.m_typetext.clear();
    self.m_gamestart = self.m_gameended = self.m_isstarted = self.m_betsShown = false;
    self.m_middleShown = 0;
    self.m_middle = QStringList(5);
    self.m_mycards.clear();
    self.m_totalbet.clear();
    self.m_panel = NoPanel;
    self.drawSeats();
    self.afterGame();
}
