/*
 * Runs the colour wheel's rounds on top of RoundClient. The first timer tick opens a round, taps
 * post bets while it is open, and a status marked as decided closes it and starts the wheel, the
 * blinking area and the coin payout as overlapping coroutines. m_gamestart is the gate these paths
 * share: ticks set it, the decision clears it, and both bets and decisions need it. The virtual
 * hooks let derived rooms change single steps while the order in onStatus() and placebet() stays
 * the same.
 */
#include "CPSocketManager.h"

#include "ColourTables.h"
#include "Json.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcColourWheel, "cardroom.colourwheel")

namespace {

RoundGame wheelGame()
{
    RoundGame game;
    game.title = QStringLiteral("Color Prediction");
    // The 30-second room shares this game's events and paths; the wheel has
    // a namespace of its own because its colours are not the room's.
    game.nameSpace = QStringLiteral("/color_prediction_wheel");
    game.timerEvent = QStringLiteral("color_prediction_timer");
    game.statusEvent = QStringLiteral("color_prediction_status");
    game.betPath = QStringLiteral("api/ColorPrediction/place_bet");
    game.resultPath = QStringLiteral("api/ColorPrediction/get_result");
    game.restBase = Base::Socket;
    game.roundKey = QStringLiteral("cpid");
    const QStringList names = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("GREEN"), QStringLiteral("VIOLET"), QStringLiteral("RED")};
    // The position in the list is the code that is sent, so the order matters: 0 to 9 are the
    // numbers, 10 is GREEN, 11 is VIOLET and 12 is RED.
    for (int code = 0; code < names.size(); ++code)
        game.areas.append({QString::number(code), names.at(code), QString()});
    game.chips = {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500"),
        QStringLiteral("1000")};
    game.balanceTest = RoundGame::BalanceTest::None;
    game.winOn103WithAmount = false;
    game.sharedToast = true;
    game.toastMs = 3000;
    return game;
}

// The player's own balance is shortened only above 10,000.
QString ownShort(const QString &wallet)
{
    bool readable = false;
    const double value = wallet.toDouble(&readable);
    // Exactly 10000 is still shown in full, and text that is not a number comes back unchanged.
    return readable && value > 10000 ? money::FormatNumberFine(wallet) : wallet;
}

} // namespace

CPSocketManager::CPSocketManager(Services &services, QObject *parent) : RoundClient(services, wheelGame(), parent) { }

// For derived rooms, which bring their own events, paths, areas and chips and keep this round
// flow.
CPSocketManager::CPSocketManager(Services &services, RoundGame game, QObject *parent)
    : RoundClient(services, std::move(game), parent)
{ }

void CPSocketManager::enter()
{
    setOwnBalance(shownBalance(m_services.config.GetWallet(), false));
    RoundClient::enter();
}

QString CPSocketManager::shownBalance(const QString &wallet, bool afterBet) const
{
    // A wallet of 25000 is shown in full right after a bet and shortened at the next balance
    // refresh.
    return afterBet ? wallet : ownShort(wallet);
}

void CPSocketManager::setOwnBalance(const QString &text)
{
    m_ownBalance = text;
    emit ownChanged();
}

void CPSocketManager::GetTimer()
{
    // With timerOnStatus() true this runs at the start of every status, so the flag is cleared
    // before a status that decides the round sets it again.
    m_gameEnded = false;
    RoundClient::GetTimer();
}

// The first tick after a round's end opens the next one on this screen.
void CPSocketManager::onTimer(const QString &text)
{
    // Later ticks of the same round skip this block and only pass their text on, so the banner
    // starts once per round.
    if (!m_gamestart) {
        m_gamestart = true;
        setRound(true, false);
        banner(*this);
    }
    tick(text);
}

Routine CPSocketManager::banner(CPSocketManager &self)
{
    self.m_bannerShown = true;
    emit self.bannerChanged();
    co_await self.m_services.clock.sleep(self.bannerMs());
    self.m_bannerShown = false;
    emit self.bannerChanged();
}

void CPSocketManager::onStatus(const QByteArray &text)
{
    if (timerOnStatus())
        GetTimer();
    if (!readStatus(text))
        return;
    // Runs before the gate below, so seats and last wins are filled even when no tick has opened a
    // round here yet.
    statusSeen();
    if (!m_gamestart)
        return;
    const RoundData round = m_status.game_data.first();
    Store &store = m_services.config.store();
    if (m_reconnected) {
        m_reconnected = false;
        m_gameEnded = false;
        // The stored id must be compared before it is overwritten below; afterwards every resume
        // would look like the same round.
        resumeRound(store.text(m_game.roundKey) == round.id);
    }
    store.setText(m_game.roundKey, round.id);
    if (round.status == QLatin1String("1") && mayDecide()) {
        m_gameEnded = true;
        // Closing the gate before decided() makes it run once per round: a repeated status "1"
        // returns early until a new tick opens the next round.
        m_gamestart = false;
        setRound(false, false);
        decided(round.id, round.winning);
    }
}

void CPSocketManager::statusSeen()
{
    fillSeats();
    ShowLast10Win();
}

void CPSocketManager::resumeRound(bool sameRound)
{
    // Coins on the table belong to the round they were bet in; they stay after a reconnection only
    // if that round is still running.
    if (!sameRound)
        m_coins.clear();
}

void CPSocketManager::decided(const QString &roundId, const QString &winning)
{
    setTimer(QStringLiteral("0"));
    WheelWinAnim(*this, roundId, winning);
}

void CPSocketManager::fillSeats()
{
    // The balance is set here only on the first readable status; later ones refresh just the
    // profile, so they do not replace the full figure shown after a bet.
    if (!m_click) {
        m_click = true;
        setOwnBalance(shownBalance(m_services.config.GetWallet(), false));
    }
    updateprofile();
}

QString CPSocketManager::botCoin(const QString &coin) const
{
    return money::FormatNumberFine(coin);
}

// The connection finds its way back by itself; closing it here would leave
// the screen without rounds until the player left it.
void CPSocketManager::onDisconnected()
{
    qCInfo(lcColourWheel) << "the connection was lost";
}

bool CPSocketManager::showhistory()
{
    if (!m_lastwinning.isEmpty())
        return true;
    m_services.toasts.show(QStringLiteral("Please play atleast 1 round to view winning history"), 1500);
    return false;
}

// The screen does not compare the chip with the balance: the server does.
void CPSocketManager::tapArea(int area)
{
    // The index is used unchecked further down, so a bad one has to stop here.
    if (area < 0 || area >= m_game.areas.size())
        return;
    if (!m_gamestart) {
        showtoastmessage(QStringLiteral("Please wait for the round to start"));
        return;
    }
    // Without a chosen chip the tap is ignored without a message, unlike a tap between rounds.
    if (m_chosen < 0)
        return;
    BetSent bet;
    bet.round = roundId();
    bet.code = m_game.areas.at(area).code;
    bet.amount = m_game.chips.at(m_chosen);
    bet.area = area;
    bet.chip = m_chosen;
    placebet(*this, bet);
}

void CPSocketManager::betReplied(const JsonResponse &reply, const BetSent &bet)
{
    if (reply.code != 200) {
        showtoastmessage(reply.message);
        return;
    }
    // The coin lands only after the server has accepted the bet, so a refused bet leaves nothing
    // on the table to pay out.
    placeCoin(bet.chip, bet.area, QStringLiteral("player"), true);
    m_services.audio.play(QStringLiteral("chip"));
}

Routine CPSocketManager::placebet(CPSocketManager &self, BetSent bet)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), bet.round)
        .add(QStringLiteral("bet"), bet.code)
        .add(QStringLiteral("amount"), bet.amount);
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcColourWheel).noquote() << QStringLiteral("place bet: ") + reply.error;
        co_return;
    }
    // Called for refusals too, since the hook shows the server's message; the wallet is touched
    // only after the code check that follows.
    self.betReplied(*reply, bet);
    if (reply->code != 200)
        co_return;
    const QString wallet = money::TwoDecimals(reply->wallet);
    // If the wallet text is not accepted, nothing is saved and the shown balance stays as it was.
    if (!s.config.SetWallet(wallet))
        co_return;
    s.config.save();
    self.setOwnBalance(self.shownBalance(wallet, true));
}

void CPSocketManager::afterBalanceRefresh()
{
    setOwnBalance(shownBalance(m_services.config.GetWallet(), false));
}

// The decided round and its winner are taken at the decision, for all that follows.
Routine CPSocketManager::WheelWinAnim(CPSocketManager &self, QString roundId, QString winning)
{
    Clock &clock = self.m_services.clock;
    self.m_services.audio.play(QStringLiteral("wheel"));
    self.m_wheelWinning = winning.toInt();
    emit self.wheelChanged();
    co_await clock.sleep(2000);
    self.m_wheelSpinning = false;
    self.m_wheelHighlight = true;
    emit self.wheelChanged();
    // Neither routine is awaited, so both run beside this one. Counted from the decision, the
    // highlight starts at 2000, blinking ends and the payout begins at 5000, the wheel is reset at
    // 6000 and the coins are cleared at 7000.
    HighlightWinner(self, self.areaOfWinning(winning));
    win(self, roundId, winning);
    co_await clock.sleep(4000);
    self.m_wheelHighlight = false;
    self.m_wheelWinning = -1;
    self.m_wheelSpinning = true;
    emit self.wheelChanged();
    self.m_gameEnded = false;
    // A tick may have opened the next round during the animation, so the flag is read now instead
    // of assuming that the round is closed.
    self.setRound(self.m_gamestart, !self.m_gamestart);
}

Routine CPSocketManager::HighlightWinner(CPSocketManager &self, int area)
{
    self.m_services.audio.play(QStringLiteral("winner"));
    self.m_blinkArea = area;
    // Steps 0, 2 and 4 are green, the others are not; six steps of 500 last 3000, the same time
    // win() waits before it moves the coins.
    for (int step = 0; step < 6; ++step) {
        self.m_blinkGreen = step % 2 == 0;
        emit self.blinkChanged();
        co_await self.m_services.clock.sleep(500);
    }
    self.m_blinkArea = -1;
    self.m_blinkGreen = false;
    emit self.blinkChanged();
}

Routine CPSocketManager::win(CPSocketManager &self, QString roundId, QString winning)
{
    Clock &clock = self.m_services.clock;
    co_await clock.sleep(3000);
    CoinTable &table = self.m_coins;
    bool any = false;
    for (int row = 0; row < table.count(); ++row) {
        // A copy: the change reaches the table only through update(). Coins that do not pay are
        // skipped and stay where they are until the table is cleared.
        CoinTable::Coin coin = table.coins().at(row);
        if (!colours::wheelPays(self.m_game.areas.value(coin.area).code, winning))
            continue;
        coin.stage = CoinTable::Stage::Payout;
        coin.target = QStringLiteral("player");
        table.update(row, coin);
        any = true;
    }
    if (any)
        self.m_services.audio.play(QStringLiteral("coins"));
    // Gives the payout stage time to be seen, because clear() removes winning and losing coins
    // alike.
    co_await clock.sleep(2000);
    table.clear();
    // Asks for the round taken at the decision, as the current one may be a later round by now.
    GetResult(self, roundId);
    updatedata(self);
}
