#include "TeenPattiSocketManager.h"

#include "TableHands.h"

// The turn moves a second after the status that names it, and only if no
// later status has named another in the meantime.
Routine TeenPattiSocketManager::grantTurn(TeenPattiSocketManager &self, QString turn, int applied)
{
    co_await self.m_services.clock.sleep(1000);
    if (applied != self.m_session.applied || self.m_status.game_status != 1 || self.m_status.chaal != turn)
        co_return;
    self.m_turn = turn;
    self.m_panelShown = turn == self.m_services.config.GetId();
    if (self.m_panelShown && !self.m_ownTimer.ischaal) {
        self.m_ownTimer.ischaal = true;
        turnClock(self, ++self.m_ownTurn);
    }
    // The own turn opens the panel without vibrating the device.
    self.drawSeats();
}

// Real seconds of the own turn, for as long as it lasts.
Routine TeenPattiSocketManager::turnClock(TeenPattiSocketManager &self, int ownTurn)
{
    while (self.m_ownTimer.ischaal && self.m_ownTurn == ownTurn) {
        co_await self.m_services.clock.sleep(1000);
        if (!self.m_ownTimer.ischaal || self.m_ownTurn != ownTurn)
            co_return;
        self.m_ownTimer.count();
    }
}

Routine TeenPattiSocketManager::hideMove(TeenPattiSocketManager &self, QString move)
{
    co_await self.m_services.clock.sleep(2000);
    if (self.m_moveKey != move)
        co_return;
    self.m_moveUser.clear();
    self.drawSeats();
}

// The seats dealt into the running game, in seat order.
QList<int> TeenPattiSocketManager::dealtSeats() const
{
    QList<int> seats;
    for (int seat = 0; seat < m_placement.size() && seat < 5; ++seat)
        for (const TPGameUser &u : m_status.game_users)
            if (u.user_id == m_placement.at(seat).user_id && !seats.contains(seat))
                seats.append(seat);
    return seats;
}

// One deal per game: every seat dealt in throws its boot into the pot, then
// three rounds of cards go round those seats.
Routine TeenPattiSocketManager::deal(TeenPattiSocketManager &self, QString game)
{
    self.m_dealtGame = game;
    self.m_dealing = true;
    const QList<int> seats = self.dealtSeats();
    const QString boot = self.m_status.table_detail.boot_value;
    co_await self.m_services.clock.sleep(200);
    for (const int seat : seats)
        emit self.chipsToPot(seat, boot);
    if (!seats.isEmpty())
        self.m_services.sound.PlayClip(QStringLiteral("chip"));
    for (int card = 0; card < 3; ++card)
        for (const int seat : seats) {
            self.m_services.sound.PlayClip(QStringLiteral("card"));
            emit self.dealt(seat, card);
            co_await self.m_services.clock.sleep(150);
        }
    // The cards land in the seats as the last flight ends.
    co_await self.m_services.clock.sleep(400);
    self.m_dealing = false;
    self.drawSeats();
}

// One side of the show panel; the loser is drawn grey.
QVariantMap TeenPattiSocketManager::showSide(const TPGameUser &u, const QString &winner) const
{
    return {{QStringLiteral("name"), u.name}, {QStringLiteral("picture"), pictureOf(u.profile_pic)},
        {QStringLiteral("cards"), QStringList{u.card1.toLower(), u.card2.toLower(), u.card3.toLower()}},
        {QStringLiteral("lost"), u.user_id != winner}};
}

// The own cards turn one by one: 0.1, 0.3 and 0.5 s after the status that
// brought them, each at its time on the clock.
Routine TeenPattiSocketManager::ownReveal(TeenPattiSocketManager &self, int serial)
{
    Clock &clock = self.m_services.clock;
    const qint64 start = clock.now();
    for (int card = 0; card < 3; ++card) {
        co_await clock.sleep(start + 100 + 200 * card - clock.now());
        if (serial != self.m_ownReveal)
            co_return;
        self.m_ownShown = card + 1;
        self.drawSeats();
    }
}

// The end of a game, once however many statuses repeat it: the action panel
// closes; a show between two puts both hands side by side; then the seats'
// hands turn, the winner is shown, the pot flies to him and after a
// countdown the next game is asked for.
Routine TeenPattiSocketManager::gameEnd(TeenPattiSocketManager &self, QString game)
{
    Clock &clock = self.m_services.clock;
    self.m_endedGame = game;
    self.m_panelShown = false;
    self.m_sideShowId.clear();
    const TPGameResponseData ended = self.m_status;
    const QString winner = ended.winner_user_id;
    const bool won = winner == self.m_services.config.GetId();
    co_await clock.sleep(500);
    self.m_gameover = true;
    if (const auto pair = teenpatti::showPair(ended, self.m_services.config.GetId())) {
        QVariantMap panel;
        panel.insert(QStringLiteral("mine"), self.showSide(pair->mine, winner));
        panel.insert(QStringLiteral("other"), self.showSide(pair->other, winner));
        self.m_showPanel = panel;
        emit self.tableChanged();
        // Two seconds side by side, two more with the winner raised.
        co_await clock.sleep(4000);
        self.m_showPanel.clear();
        emit self.tableChanged();
    } else {
        co_await clock.sleep(2000);
    }
    // Only now do the seats' hands turn, a card every 0.1 s.
    for (const TPGameUser &u : ended.game_users) {
        if (u.card1.isEmpty() || self.seatOf(u.user_id) < 0)
            continue;
        for (int card = 1; card <= 3; ++card) {
            co_await clock.sleep(100);
            self.m_endShown.insert(u.user_id, card);
            self.drawSeats();
        }
    }
    self.m_winnerShown = true;
    self.m_services.sound.PlayClip(won ? QStringLiteral("win") : QStringLiteral("lose"));
    self.drawSeats();
    co_await clock.sleep(4000);
    // The table clears and the pile goes to the winner, a chip every 0.1 s.
    self.m_winnerShown = false;
    self.m_gameover = false;
    self.m_handLabel.clear();
    self.m_amount = QStringLiteral("0.0");
    self.m_clearedGame = game;
    const int seat = self.seatOf(winner);
    if (seat >= 0) {
        self.m_services.sound.PlayClip(QStringLiteral("coins"));
        emit self.chipsToWinner(seat);
    }
    self.drawSeats();
    co_await clock.sleep(PotChips * 100 + 800);
    co_await clock.sleep(1000);
    for (int left = 5; left > 0; --left) {
        self.m_countdown = left;
        emit self.tableChanged();
        self.m_services.sound.PlayClip(QStringLiteral("tick"));
        co_await clock.sleep(1000);
    }
    self.m_countdown = 0;
    self.m_showFrom.clear();
    self.m_showTo.clear();
    emit self.tableChanged();
    self.emitEvent(QStringLiteral("start-game"));
}
