/*
 * Runs a Baccarat table from two socket events. A timer event opens the betting gate, and a status
 * refreshes history and profile, starts the other players' bets and, once decided, shuts the gate
 * and starts showcard(). From there the coroutines showcard() and win() run on the clock and reset
 * the table for the next round. m_gamestart, m_gameEnded and the last revealed round id together
 * keep one decided round from being shown twice.
 */
#include "BaccaratSocketManager.h"

#include "BaccaratHands.h"
#include "CoinPayout.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBaccarat, "cardroom.baccarat")

BaccaratSocketManager::BaccaratSocketManager(Services &services, QObject *parent) : CardRound(services, game(), parent)
{
    // Two hands of at most three cards; showFaces() stacks further ones on the last slot.
    m_cardSlots = 6;
}

RoundGame BaccaratSocketManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Baccarat");
    game.nameSpace = QStringLiteral("/baccarat");
    game.timerEvent = QStringLiteral("baccarat_timer");
    game.statusEvent = QStringLiteral("baccarat_status");
    // The leading slash doubles the one the base ends with, as the operator expects.
    game.betPath = QStringLiteral("/api/Baccarat/place_bet");
    game.resultPath = QStringLiteral("/api/baccarat/get_result");
    game.roundKey = QStringLiteral("Baccaratid");
    // An area's place in this list is its index in m_stakes and in the labels, and showcard()
    // relies on Player, Banker and Tie being the first three.
    game.areas = {{QStringLiteral("0"), QStringLiteral("PLAYER"), QStringLiteral("player_amount")},
        {QStringLiteral("1"), QStringLiteral("BANKER"), QStringLiteral("banker_amount")},
        {QStringLiteral("2"), QStringLiteral("TIE"), QStringLiteral("tie_amount")},
        {QStringLiteral("3"), QStringLiteral("PLAYER PAIR"), QStringLiteral("player_pair_amount")},
        {QStringLiteral("4"), QStringLiteral("BANKER PAIR"), QStringLiteral("banker_pair_amount")}};
    game.balanceTest = RoundGame::BalanceTest::None;
    game.winOn103WithAmount = false;
    game.winText = QStringLiteral("congrdatulation!! You Won ");
    game.labelSeparator = QStringLiteral("/");
    game.sharedToast = true;
    game.toastMs = 3000;
    game.botChips = 4;
    game.botWaitMin = 0;
    game.botWaitMax = 0;
    game.botWaitExtra = 300;
    game.onlineWaitMin = 150;
    game.onlineWaitMax = 150;
    return game;
}

QStringList BaccaratSocketManager::playerCards() const
{
    // The indexes point into the same faces() list. With faces 2, 5, 3, 10 and a fifth card,
    // Player has 5 and Banker 5, so the fifth card is the Player's and the result holds faces 0, 2
    // and 4.
    QStringList out;
    for (int i : baccarat::hands(faces()).player)
        out.append(faces().at(i));
    return out;
}

QStringList BaccaratSocketManager::bankerCards() const
{
    QStringList out;
    for (int i : baccarat::hands(faces()).banker)
        out.append(faces().at(i));
    return out;
}

void BaccaratSocketManager::onConnected()
{
    // Lets a decided status on the new connection start a reveal; firstReveal() still holds back
    // the round shown last.
    m_gameEnded = false;
    GetTimer();
}

// Only the first timer event after betting closed opens it again.
void BaccaratSocketManager::onTimer(const QString &text)
{
    if (!m_gamestart) {
        setGate(true);
        setOnline(false);
        showputbet(*this);
    }
    setTimer(text);
}

Routine BaccaratSocketManager::showputbet(BaccaratSocketManager &self)
{
    // The serial tells this banner from later ones. If the round is decided after 1.5 s,
    // onStatus() raises it from 1 to 2, and the sleeper waking at 2 s leaves the banners alone.
    const int serial = ++self.m_bannerSerial;
    self.setRound(true, false);
    co_await self.m_services.clock.sleep(2000);
    if (serial == self.m_bannerSerial)
        self.setRound(false, false);
}

void BaccaratSocketManager::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    ShowLast10Win();
    updateprofile();
    // With the gate shut, a status starts no bets and no reveal.
    if (!m_gamestart)
        return;
    const RoundData &round = m_status.game_data.first();
    // Compared before the new id is stored below; afterwards the ids would always match and no
    // round would count as new.
    const bool same = m_services.config.store().text(m_game.roundKey) == round.id;
    ResetAmounts(same);
    if (m_reconnected) {
        // First status past the gate after resume(): coins from before the pause are dropped.
        m_coins.clear();
        m_reconnected = false;
        m_gameEnded = false;
    }
    m_services.config.store().setText(m_game.roundKey, round.id);
    aibet(*this, m_loopGeneration);
    if (!m_online)
        onlinebet(*this, m_loopGeneration);
    // firstReveal() records the id, so it has to come last; asked earlier, it would mark an
    // undecided round as revealed and its cards would not be shown.
    if (round.status == QLatin1String("1") && !m_gameEnded && firstReveal(round.id)) {
        ++m_bannerSerial;
        setRound(false, false);
        m_gameEnded = true;
        setGate(false);
        showcard(*this);
    }
}

void BaccaratSocketManager::betOn(const QString &bet, int area, int chip)
{
    PutBet(*this, bet, area, chip);
}

// bet is a copy because the coroutine goes on after the caller's string may be gone.
Routine BaccaratSocketManager::PutBet(BaccaratSocketManager &self, QString bet, int area, int chip)
{
    Services &s = self.m_services;
    const int amount = self.m_game.chips.at(chip).toInt();
    const Form form = self.betForm(bet, amount);
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcBaccarat).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // A refused bet, like a failed request, leaves stake, label, chip and wallet as they were.
    if (reply->code != 200)
        co_return;
    self.m_stakes[area] += amount;
    self.writeLabels();
    s.audio.play(QStringLiteral("chip"));
    self.placeCoin(chip, area, QStringLiteral("player"), true);
    self.storeWallet(reply->wallet);
}

// From the decided status: flip at 1 s, faces and the blink at 1.3 s, the
// chips at 2.3 s, the result at 6.3 s.
Routine BaccaratSocketManager::showcard(BaccaratSocketManager &self)
{
    Clock &clock = self.m_services.clock;
    const RoundStatus decided = self.m_status; // a later status may be the next round's
    const RoundData round = decided.game_data.first();
    self.setTimer(QStringLiteral("0"));
    co_await clock.sleep(1000);
    self.flipCards();
    co_await clock.sleep(300);
    self.showFaces(decided.game_cards);
    // Only areas 0 to 2 light up and draw the chips. A pair or an unknown code gives an empty list
    // and -1, so the winner sound plays but nothing blinks.
    const int winner = self.areaOfWinning(round.winning);
    HighlightWinner(self, winner >= 0 && winner <= 2 ? QList<int>{winner} : QList<int>());
    co_await clock.sleep(1000);
    win(self, winner >= 0 && winner <= 2 ? winner : -1);
    co_await clock.sleep(4000);
    GetResult(self, round.id);
}

Routine BaccaratSocketManager::win(BaccaratSocketManager &self, int winner)
{
    Services &s = self.m_services;
    // win() starts at 2.3 s, so the chips move at 3.3 s and the table is cleared at 5.3 s, one
    // second before showcard() asks for the result.
    co_await s.clock.sleep(1000);
    self.setOnline(false);
    s.audio.play(QStringLiteral("coins"));
    CoinPayout plan;
    if (winner >= 0)
        plan.winners = {winner};
    plan.thin = false;
    // Only a stake on the winning area brings chips to the player.
    const bool paid = winner >= 0 && self.m_stakes.value(winner) > 0;
    plan.playerPaid = paidIf(paid);
    plan.seats = int(self.m_seats.size());
    plan.winnerMs = 700;
    payOut(self.m_coins, s.clock, s.random, plan);
    co_await s.clock.sleep(2000);
    self.m_coins.clear();
    updatedata(self);
    // Cleared only now, since the stake on the winning area decided above whether the player is
    // paid.
    self.m_stakes.fill(0);
    self.setLabels(QStringList(self.m_game.areas.size(), QStringLiteral("0")));
    self.showBacks();
    self.m_gameEnded = false;
}

// Back from the background: a new connection, whose connect asks the timer.
void BaccaratSocketManager::resume()
{
    stopLoops();
    closeSocket();
    connectSocket();
    m_reconnected = true;
}
