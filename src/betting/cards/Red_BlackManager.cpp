/*
 * Runs a Red and Black table on top of CardRound, with chips that follow the wallet. A timer event
 * opens betting and applies the chip rule, taps become bets through PutBet, and a decided status
 * closes the gate and starts showcard, which plays the reveal and clears the table. m_rule holds
 * the chip choice and the bet amount and is shared by the chip methods, tapArea and PutBet.
 * m_stakes has to outlast the reveal until the payout has been worked out.
 */
#include "Red_BlackManager.h"

#include "CoinPayout.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRedBlack, "cardroom.redblack")

Red_BlackManager::Red_BlackManager(Services &services, QObject *parent) : CardRound(services, game(), parent)
{
    m_cardSlots = 3;
}

RoundGame Red_BlackManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Red & Black");
    game.nameSpace = QStringLiteral("/red_black");
    game.timerEvent = QStringLiteral("red_black_timer");
    game.statusEvent = QStringLiteral("red_black_status");
    game.betPath = QStringLiteral("api/RedBlack/place_bet");
    game.resultPath = QStringLiteral("api/RedBlack/get_result");
    game.roundKey = QStringLiteral("rbid");
    game.areas = {{QStringLiteral("1"), QStringLiteral("RED"), QStringLiteral("red_amount")},
        {QStringLiteral("2"), QStringLiteral("BLACK"), QStringLiteral("black_amount")},
        {QStringLiteral("3"), QStringLiteral("PAIR"), QStringLiteral("pair_amount")},
        {QStringLiteral("4"), QStringLiteral("COLOR"), QStringLiteral("color_amount")},
        {QStringLiteral("5"), QStringLiteral("SEQUENCE"), QStringLiteral("sequence_amount")},
        {QStringLiteral("6"), QStringLiteral("PURE SEQ"), QStringLiteral("pure_sequence_amount")},
        {QStringLiteral("7"), QStringLiteral("SET"), QStringLiteral("set_amount")}};
    game.balanceTest = RoundGame::BalanceTest::None;
    game.winOn103WithAmount = false;
    game.sharedToast = true;
    game.toastMs = 3000;
    game.botWaitMax = 900;
    game.onlineWaitMax = 900;
    return game;
}

int Red_BlackManager::sideArea(const QString &winningRule)
{
    bool ok = false;
    const int rule = winningRule.toInt(&ok);
    // The hand kind is also the index of its area in game(): "2" gives 2, PAIR, and "6" gives 6,
    // SET. "1", "7" and text that is no number give -1.
    return ok && rule >= 2 && rule <= 6 ? rule : -1;
}

// Before betting opens every chip is off; the chip of 10 is chosen.
void Red_BlackManager::enter()
{
    RoundClient::enter();
    m_glowing = -1;
    m_rule = {};
    m_rule.chosen = m_chosen;
    m_rule.click = true;
    // value() yields an empty text for an index outside the list, and tapArea places no bet on an
    // empty amount.
    m_rule.betamount = m_game.chips.value(m_chosen);
    applyChipRule();
}

void Red_BlackManager::applyChipRule()
{
    // The rule gets a copy that carries the current choice; its result comes back through
    // setChipState, which may move the choice to another chip.
    ChipState state = m_rule;
    state.chosen = m_chosen;
    setChipState(UpdateButtonInteractability(m_game.chips, m_services.config.GetWallet(), m_gamestart, state));
}

// The rule picks chips but starts no glow.
void Red_BlackManager::setChipState(const ChipState &state)
{
    // Has to come before m_chosen is overwritten below, since it compares the old choice with the
    // new one.
    if (!m_gamestart || state.chosen != m_chosen)
        m_glowing = -1;
    m_rule = state;
    m_chosen = state.chosen;
    m_chipsEnabled = state.interactive;
    emit chipChanged();
}

void Red_BlackManager::chooseChip(int index)
{
    if (index < 0 || index >= m_game.chips.size())
        return;
    RoundClient::chooseChip(index);
    m_rule.chosen = index;
    m_rule.click = true;
    // Keeps the amount in step with the chosen chip, as PutBet reads it from here and not from the
    // chip list.
    m_rule.betamount = QString::number(m_game.chips.at(index).toInt());
}

void Red_BlackManager::onConnected()
{
    // The first connection finds the flag down and emits nothing; only one that follows a
    // disconnect takes the notice away.
    if (m_reconnecting) {
        m_reconnecting = false;
        emit reconnectingChanged();
    }
    RoundClient::onConnected();
}

void Red_BlackManager::onDisconnected()
{
    m_reconnecting = true;
    emit reconnectingChanged();
}

// The first timer event after a reveal opens betting.
void Red_BlackManager::onTimer(const QString &text)
{
    setRound(false, false);
    // Later timer events of the same betting time skip this, so the sound plays once and the
    // player's chip choice is not worked out again every second.
    if (!m_gamestart) {
        m_services.audio.play(QStringLiteral("notify"));
        ShowLast10Win();
        setGate(true);
        applyChipRule();
    }
    setOnline(false);
    setTimer(text);
}

void Red_BlackManager::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    updateprofile();
    // The last wins are loaded on the first status and then once after each reveal, which lowers
    // the flag again further down.
    if (!m_showrecord) {
        ShowLast10Win();
        m_showrecord = true;
    }
    if (!m_gamestart)
        return;
    aibet(*this, m_loopGeneration);
    if (!m_online)
        onlinebet(*this, m_loopGeneration);
    const RoundData &round = m_status.game_data.first();
    // Compares with the stored id before it is replaced below; after the replacement every round
    // would count as the same one.
    ResetAmounts(m_services.config.store().text(m_game.roundKey) == round.id);
    if (m_reconnected) {
        m_coins.clear();
        m_reconnected = false;
    }
    m_services.config.store().setText(m_game.roundKey, round.id);
    if (round.status == QLatin1String("1") && m_invoke && firstReveal(round.id)) {
        m_showrecord = false;
        setGate(false);
        showcard(*this);
    }
}

void Red_BlackManager::tapArea(int area)
{
    if (area < 0 || area >= m_game.areas.size())
        return;
    // Tested before the gate, so the offer to add cash also comes while betting is closed.
    if (m_rule.betamount == QLatin1String("0")) {
        openAddCash();
        return;
    }
    // A bet needs an open gate, a round still at status "0", an amount and a chosen chip; a tap
    // that lacks one of them does nothing.
    if (!m_gamestart || roundStatus() != QLatin1String("0") || m_rule.betamount.isEmpty() || m_chosen < 0)
        return;
    PutBet(*this, m_game.areas.at(area).code, area, m_chosen);
}

Routine Red_BlackManager::PutBet(Red_BlackManager &self, QString bet, int area, int chip)
{
    Services &s = self.m_services;
    // Read before the request goes out. The player may choose another chip meanwhile, and the
    // stake booked below has to be the amount that was sent.
    const int amount = self.m_rule.betamount.toInt();
    const Form form = self.betForm(bet, amount);
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcRedBlack).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // Code 406 shows the server's message and is the one answer that leaves the stored wallet
    // alone. Code 200 books the stake and lays the chip.
    if (reply->code == 406)
        self.showtoastmessage(reply->message);
    if (reply->code == 200) {
        self.m_stakes[area] += amount;
        self.writeLabels();
        s.audio.play(QStringLiteral("chip"));
        self.placeCoin(chip, area, QStringLiteral("player"), true);
    }
    if (reply->code != 406)
        self.storeWallet(reply->wallet);
    // The wallet may have changed with the reply, so the chips that it can pay for are worked out
    // again.
    self.applyChipRule();
}

// From the decided status: the stop banner for 2.1 s, the faces and the
// blink from 0.3 s, the chips at 2.8 s, the result and a clean table at 4.3 s.
Routine Red_BlackManager::showcard(Red_BlackManager &self)
{
    Services &s = self.m_services;
    const RoundStatus decided = self.m_status; // a later status may be the next round's
    const RoundData round = decided.game_data.first();
    // Every chip goes off for the reveal, past the rule; the timer event that reopens betting
    // applies the rule again.
    self.m_chipsEnabled = QList<bool>(self.m_game.chips.size(), false);
    emit self.chipChanged();
    s.audio.play(QStringLiteral("tick"));
    self.m_stopShown = true;
    emit self.stopChanged();
    self.setOnline(false);
    self.m_cardsShown = true;
    self.flipCards();
    co_await s.clock.sleep(300);
    self.showFaces(decided.game_cards);
    self.setTimer(QStringLiteral("0"));
    QList<int> winners;
    // "1" is RED at index 0 and "2" is BLACK at index 1; another value marks no colour.
    const int colour = round.winning == QLatin1String("1") ? 0 : round.winning == QLatin1String("2") ? 1 : -1;
    if (colour >= 0)
        winners.append(colour);
    // The hand can win a side area as well. With winning "2" and winning_rule "3" the winners are
    // 1 and 3, BLACK and COLOR.
    if (sideArea(round.winning_rule) >= 0)
        winners.append(sideArea(round.winning_rule));
    HighlightWinner(self, winners);
    // The waits add up from the start: 300 + 1800 = 2100 ms for the banner, + 200 + 500 = 2800 for
    // the chips, + 1500 = 4300 for the clean table.
    co_await s.clock.sleep(1800);
    self.m_stopShown = false;
    emit self.stopChanged();
    co_await s.clock.sleep(200);
    self.setRound(false, true);
    // Only the texts go to "0" here. m_stakes stays until after the payout, because the check for
    // a win below reads it.
    self.setLabels(QStringList(self.m_game.areas.size(), QStringLiteral("0")));
    co_await s.clock.sleep(500);
    // Up to ten chips come to the player who staked on a winning area.
    const bool won = std::any_of(winners.cbegin(), winners.cend(), [&](int a) { return self.m_stakes.value(a) > 0; });
    payOut(self.m_coins, s.clock, s.random,
        CoinPayout{winners, true, true, paidIf(won), int(self.m_seats.size()), 600, 700});
    co_await s.clock.sleep(1500);
    self.m_stakes.fill(0);
    self.ShowLast10Win();
    self.m_cardsShown = false;
    self.showBacks();
    // cardsShown has no signal of its own: facesChanged is the one its property names.
    emit self.facesChanged();
    GetResult(self, round.id);
    updatedata(self);
    self.GetTimer();
}
