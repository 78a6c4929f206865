/*
 * Carries a bet slot through a round: the stake is edited as text, a tap posts it, and an accepted
 * reply moves the slot from idle to waiting. Take-off turns a waiting bet into a flying one, which
 * ends in a cash-out or a crash; both go through settled(), where a deferred automatic bet may
 * start. The posts are coroutines, so a cancel or cash-out that fails looks at the screen again
 * before it chooses a state. Timed texts carry serial numbers, so an old wait cannot clear a newer
 * text.
 */
#include "BetSlot.h"

#include "Aviator_Socket.h"
#include "MoneyText.h"

#include <QLoggingCategory>

#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcAviator)

namespace {
const QString placedMessage = QStringLiteral("Bet Placed, Please Wait For The Round to Start!");
const QString notTakenMessage = QStringLiteral("Please wait for the next round");

// Built anew for each post, so the token is read from the settings at that moment.
CallOptions crashCall(Services &s)
{
    CallOptions options;
    options.base = Base::Socket;
    options.header = QByteArrayLiteral("token");
    options.headerValue = s.config.settings().AviatorToken;
    return options;
}
} // namespace

BetSlot::BetSlot(Aviator_Socket &screen, int number, int openingStep, QObject *parent)
    : QObject(parent),
      m_screen(screen),
      m_number(number),
      m_stakeText(QString::number(openingStep)),
      m_stakeLabel(QStringLiteral("Bet\n ") + m_stakeText),
      m_step(openingStep)
{ }

QStringList BetSlot::fixedAmounts() const
{
    return {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000")};
}

void BetSlot::setAutoBet(bool on)
{
    if (m_autoBet == on)
        return;
    m_autoBet = on;
    // Switching off also drops a bet that onBlast() deferred; otherwise settled() would still
    // place it.
    if (!on)
        m_autoAfterSettle = false;
    emit autoBetChanged();
}

void BetSlot::fixedamount(int amount)
{
    m_stakeText = QString::number(amount);
    m_stakeLabel = QStringLiteral("Bet \n") + m_stakeText;
    // The chosen amount becomes the step as well: after 100, plus() gives 200 and then 300.
    m_step = amount;
    emit stakeChanged();
}

void BetSlot::plus()
{
    bool whole = false;
    const int stake = m_stakeText.toInt(&whole);
    // The limit is tested by subtraction, because stake + m_step could itself overflow an int.
    if (!whole || stake > std::numeric_limits<int>::max() - m_step)
        return;
    m_stakeText = QString::number(stake + m_step);
    m_stakeLabel = QStringLiteral("Bet\n ") + m_stakeText;
    emit stakeChanged();
}

void BetSlot::minus()
{
    bool whole = false;
    const int stake = m_stakeText.toInt(&whole);
    // The stake stays above zero: at 100 with a step of 100 the result would be 0, so nothing
    // changes.
    if (!whole || stake - m_step <= 0)
        return;
    m_stakeText = QString::number(stake - m_step);
    m_stakeLabel = QStringLiteral("Bet\n ") + m_stakeText;
    emit stakeChanged();
}

void BetSlot::setState(State state, bool pending)
{
    if (m_state == state && m_pending == pending)
        return;
    m_state = state;
    m_pending = pending;
    emit stateChanged();
    // A change to any state but Waiting clears the placed message, so a text meant for an idle
    // slot must be set after setState(), as place() does.
    setPlaced(state == Waiting ? placedMessage : QString());
}

void BetSlot::setPlaced(const QString &text)
{
    // Grows even when the text stays the same, so that a wait begun for an earlier call no longer
    // matches in hidePlaced().
    ++m_placedSerial;
    if (m_placedText == text)
        return;
    m_placedText = text;
    emit placedChanged();
}

void BetSlot::showResult(const QString &text)
{
    m_resultText = text;
    emit resultChanged();
    hideResult(*this, ++m_resultSerial);
}

Routine BetSlot::hideResult(BetSlot &self, int serial)
{
    co_await self.m_screen.services().clock.sleep(2000);
    // Only the latest result's wait may clear the text: with results shown at 0 and 1500, the wait
    // ending at 2000 finds a newer serial and leaves, and the one ending at 3500 clears.
    if (serial != self.m_resultSerial)
        co_return;
    self.m_resultText.clear();
    emit self.resultChanged();
}

Routine BetSlot::hidePlaced(BetSlot &self, int serial)
{
    co_await self.m_screen.services().clock.sleep(2000);
    if (serial == self.m_placedSerial)
        self.setPlaced(QString());
}

void BetSlot::showMultiplier(double multiplier)
{
    // Uses the stake that was sent, not the editable text: a bet of 50 at 1.25 shows 62.5. Outside
    // a flight the text is empty.
    const QString text = m_state == Flying ? QString::number(multiplier * m_bet, 'f', 1) : QString();
    if (text == m_runningWin)
        return;
    m_runningWin = text;
    emit runningWinChanged();
}

// One bet a slot: a tap while a bet is placed or a post is on its way does nothing.
void BetSlot::putbetbutton()
{
    bool whole = false;
    const int stake = m_stakeText.toInt(&whole);
    if (!whole || m_state != Idle || m_pending)
        return;
    if (m_screen.gameId().isEmpty()) {
        m_screen.showtoastmessage(QStringLiteral("Please wait for next round"));
        return;
    }
    // Kept apart from the stake text, which the player can still change while the bet is out.
    m_bet = stake;
    place(*this, stake, m_screen.gameId());
}

// The round id is taken by value, since the screen may hold another one when the reply arrives.
Routine BetSlot::place(BetSlot &self, int stake, QString gameId)
{
    Services &s = self.m_screen.services();
    self.setState(Idle, true);
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("game_id"), gameId)
        .add(QStringLiteral("amount"), QString::number(stake))
        .add(QStringLiteral("token"), s.config.GetToken());
    const auto reply = co_await s.api.post<BetResponse>(QStringLiteral("api/aviator/place_bet"), form, crashCall(s));
    // Pending ends before the reply is judged, so each early return below leaves the slot free for
    // another try.
    self.setState(Idle, false);
    if (!reply) {
        qCWarning(lcAviator).noquote() << QStringLiteral("place bet: ") + reply.error;
        co_return;
    }
    if (reply->code != 200) {
        self.m_screen.showtoastmessage(reply->message);
        co_return;
    }
    // A reply with code 200 but bet id 0 holds no bet: the slot stays idle and the balance is left
    // alone.
    if (reply->result.id == 0) {
        self.setPlaced(notTakenMessage);
        hidePlaced(self, self.m_placedSerial);
        co_return;
    }
    self.m_screen.refreshBalance();
    self.m_betId = reply->result.id;
    self.m_betRound = gameId;
    // Shows the stored wallet less the stake, so 500 with a stake of 100 reads 400; the stored
    // value is not written here.
    self.m_screen.setBalance(money::Plain(s.config.GetWallet().toDouble() - stake));
    self.setState(Waiting, false);
}

// The buttons switch at once; a cancel that fails gives the bet back its place.
void BetSlot::cancelbetbutton()
{
    if (m_state != Waiting || m_pending)
        return;
    cancel(*this, m_betId, m_betRound);
}

Routine BetSlot::cancel(BetSlot &self, int betId, QString gameId)
{
    Services &s = self.m_screen.services();
    // Idle keeps takeOff() from flying the bet, and pending keeps putbetbutton() from placing
    // another before the reply.
    self.setState(Idle, true);
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("bet_id"), QString::number(betId))
        .add(QStringLiteral("token"), s.config.GetToken());
    const auto reply =
        co_await s.api.post<AviatorCancleBet>(QStringLiteral("api/aviator/cancelBet"), form, crashCall(s));
    if (reply && reply->code == 200) {
        self.m_betId = 0;
        self.setState(Idle, false);
        if (reply->data.contains(QLatin1String("wallet"))) {
            const QString wallet = money::Plain(json::realOf(reply->data.value(QLatin1String("wallet"))));
            if (s.config.SetWallet(wallet)) {
                s.config.save();
                self.m_screen.setBalance(wallet);
            }
        }
        co_return;
    }
    // After a failure the bet's round decides: the same round id means it still waits, another id
    // during a flight means it flies, and another id outside a flight means it is over.
    if (reply)
        self.m_screen.showtoastmessage(reply->message);
    else
        qCWarning(lcAviator).noquote() << QStringLiteral("cancel: ") + reply.error;
    // Still the next flight's bet, in the air, or gone with a flight that ended.
    if (gameId == self.m_screen.gameId())
        self.setState(Waiting, false);
    else if (self.m_screen.phase() == Aviator_Socket::Flying)
        self.setState(Flying, false);
    else
        self.settled();
}

void BetSlot::reddembutton()
{
    if (m_state != Flying || m_pending)
        return;
    // The multiplier is fixed at the tap; the amount posted does not follow the flight while the
    // reply is awaited.
    redeem(*this, m_screen.multiplier());
}

Routine BetSlot::redeem(BetSlot &self, double multiplier)
{
    Services &s = self.m_screen.services();
    // Pending makes crash() pass this bet over, so the reply settles it even if the flight ends
    // first.
    self.setState(Flying, true);
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("game_id"), self.m_screen.gameId())
        .add(QStringLiteral("amount"), multiplierAmount(multiplier))
        .add(QStringLiteral("token"), s.config.GetToken())
        .add(QStringLiteral("bet_id"), QString::number(self.m_betId));
    const auto reply =
        co_await s.api.post<AviatorRedeemUserData>(QStringLiteral("api/aviator/redeem"), form, crashCall(s));
    // The flight may have ended while the post was on its way.
    const bool stillFlying = self.m_screen.phase() == Aviator_Socket::Flying;
    if (!reply || reply->code != 200) {
        if (reply)
            self.m_screen.showtoastmessage(reply->message);
        else
            qCWarning(lcAviator).noquote() << QStringLiteral("cash out: ") + reply.error;
        // A refused cash-out can be tried again only while the flight lasts; after it the bet is
        // closed here, because crash() has already skipped it.
        if (stillFlying)
            self.setState(Flying, false);
        else
            self.settled();
        co_return;
    }
    self.m_screen.refreshBalance();
    self.m_screen.setBalance(s.config.GetWallet());
    self.settled();
    self.showResult(QStringLiteral("You won ") + money::Plain(reply->user_winning_amt));
    // The two texts differ: with 90 for the user and 10 for the admin, the result names 90 and the
    // floated text 100.
    emit self.floated(QStringLiteral("+") + money::Plain(reply->user_winning_amt + reply->admin_winning_amt));
}

void BetSlot::takeOff()
{
    if (m_state == Waiting && !m_pending)
        setState(Flying, false);
}

// A flying bet that is not being cashed out is lost; a waiting one flies next.
bool BetSlot::crash()
{
    if (m_state != Flying || m_pending)
        return false;
    settled();
    return true;
}

void BetSlot::settled()
{
    m_betId = 0;
    // The slot must be idle before the next two steps: showMultiplier() then empties the running
    // win, and putbetbutton() accepts a new bet.
    setState(Idle, false);
    showMultiplier(0);
    if (m_autoAfterSettle) {
        // Cleared first, so that one crash leads to one deferred bet at most.
        m_autoAfterSettle = false;
        putbetbutton();
    }
}

// The automatic bet follows the crash: at once when the slot is free, after
// the flying bet's settlement when it is not, never over a waiting bet.
void BetSlot::onBlast()
{
    if (!m_autoBet)
        return;
    // A waiting slot, or an idle one with a post pending, matches neither branch and gets no
    // automatic bet from this crash.
    if (m_state == Idle && !m_pending)
        putbetbutton();
    else if (m_state == Flying)
        m_autoAfterSettle = true;
}
