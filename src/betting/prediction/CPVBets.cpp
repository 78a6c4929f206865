/*
 * Takes a bet from tap to reply and reports a decided round. A tap reaches bet, which opens the
 * panel; the unit and multiplier are then adjusted, placebet sends the stake, and betReplied books
 * the answer on the markers. GetResult asks for the outcome and hands a filled panel to
 * showResult, which counts it down and closes it. Replies carry the room serial they were asked
 * under, so one that arrives after a room switch cannot alter the new room's panel or markers.
 */
#include "CPV_Socket_Manager.h"

#include "ColourTables.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcColourRooms)

namespace {

// The codes of the two sides, kept as text because they are compared with bet codes and key the
// sums and markers.
const QString Big = QStringLiteral("15"), Small = QStringLiteral("16");

// A code without a name is shown as it is: "10" gives "Join Green", while "7" gives "Join 7".
QString joinTitle(const QString &code)
{
    static const QHash<QString, QString> names = {{QStringLiteral("10"), QStringLiteral("Green")},
        {QStringLiteral("11"), QStringLiteral("Violet")}, {QStringLiteral("12"), QStringLiteral("Red")},
        {Big, QStringLiteral("Big")}, {Small, QStringLiteral("Small")}};
    return QStringLiteral("Join ") + names.value(code, code);
}

} // namespace

void CPV_Socket_Manager::toastIn(const QString &message, const QString &kind)
{
    m_services.toasts.show(message, 3000, kind);
}

// With a unit of 10 and a multiplier of 3 the text ends in 30.
QString CPV_Socket_Manager::panelText() const
{
    return QStringLiteral("Total contract money is: ") + QString::number(betamount());
}

void CPV_Socket_Manager::setPanel(bool shown)
{
    m_panelShown = shown;
    emit panelChanged();
}

void CPV_Socket_Manager::closePanel()
{
    setPanel(false);
}

// Big and small exclude each other within a round.
bool CPV_Socket_Manager::refusedSide(const QString &code, bool confirming)
{
    // Each flag names the side being asked for, not the side held: code "16" while m_big is set
    // makes small true. Both cannot be true at once, since code has one value.
    const bool small = code == Small && m_big, big = code == Big && m_small;
    if (!small && !big)
        return false;
    setPanel(false);
    if (confirming) {
        // At confirmation the text names the side already held, so small leads to the message
        // about Big.
        m_toastImage = small ? QStringLiteral("You cannot place the bet as you have already place the bet on Big")
                             : QStringLiteral("You cannot place the bet as you have already place the bet on Small");
        emit toastImageChanged();
        // The serial is raised before the routine starts, so an earlier routine still waiting
        // finds a different number and leaves this new text alone.
        showtoastimage(*this, ++m_toastImageSerial);
    } else {
        toastIn(small ? QStringLiteral("You cannot place the bet on Small")
                      : QStringLiteral("You cannot place the bet on Big"),
            QStringLiteral("error"));
    }
    return true;
}

// Betting waits for the round to open and, after a room switch, for the new
// room's period.
void CPV_Socket_Manager::bet(const QString &type)
{
    // A running round is not enough: changetime empties the period, and tick fills it again once a
    // status has brought round data.
    if (!m_gamestart || m_period.isEmpty()) {
        toastIn(QStringLiteral("Please wait for the round to start"), QStringLiteral("info"));
        return;
    }
    m_panelTitle = joinTitle(type);
    // The type is stored even when the side is refused, which is why placebet has to ask
    // refusedSide again.
    m_bettype = type;
    if (!refusedSide(type, false))
        setPanel(true);
    emit panelChanged();
}

// The multiplier is kept when the unit changes, so going from 10 times 3 to unit 100 makes the
// stake 300.
void CPV_Socket_Manager::selectamount(int amount)
{
    m_unit = amount;
    emit panelChanged();
}

void CPV_Socket_Manager::plus()
{
    ++m_multiplier;
    emit panelChanged();
}

void CPV_Socket_Manager::minus()
{
    // Counting down ends at 0, and no signal goes out when nothing changed.
    if (m_multiplier <= 0)
        return;
    --m_multiplier;
    emit panelChanged();
}

void CPV_Socket_Manager::OnChangeText(const QString &text)
{
    bool whole = false;
    const int multiplier = text.trimmed().toInt(&whole);
    // An empty field or "2.5" keeps the previous multiplier, so half-typed text does not disturb
    // the stake.
    if (!whole)
        return;
    m_multiplier = multiplier;
    emit panelChanged();
}

void CPV_Socket_Manager::placebet()
{
    // The round can close while the panel is open, so the condition checked in bet is checked
    // again here.
    if (!m_gamestart || m_period.isEmpty()) {
        toastIn(QStringLiteral("Please wait for the round to start"), QStringLiteral("info"));
        return;
    }
    if (refusedSide(m_bettype, true))
        return;
    // The bet is copied out of the panel's state, so its reply is booked on the code and amount
    // that were sent even if the player has since picked something else.
    BetSent sent;
    sent.round = roundId();
    sent.code = m_bettype;
    sent.amount = QString::number(betamount());
    sent.room = m_roomSerial;
    // The side is taken before the reply, otherwise the opposite side could be bet on while this
    // request is under way. betReplied gives it back on a refusal.
    if (sent.code == Small)
        m_small = true;
    if (sent.code == Big)
        m_big = true;
    CPSocketManager::placebet(*this, sent);
}

// The marker grows by what was sent; a refusal leaves the opposite side open
// unless an earlier bet on this side was taken.
void CPV_Socket_Manager::betReplied(const JsonResponse &reply, const BetSent &sent)
{
    // The panel and markers now belong to another room, so an old room's reply may only report its
    // refusal.
    if (sent.room != m_roomSerial) {
        if (reply.code != 200)
            toastIn(reply.message, QStringLiteral("info"));
        return;
    }
    setPanel(false);
    if (reply.code != 200) {
        toastIn(reply.message, QStringLiteral("info"));
        // A missing code counts as 0. After an accepted Big bet of 20, a refused second one leaves
        // the sum at 20 and Big stays taken; with no earlier bet the side is released.
        if (sent.code == Big)
            m_big = m_sums.value(Big) > 0;
        if (sent.code == Small)
            m_small = m_sums.value(Small) > 0;
        return;
    }
    // A code's first bet starts from 0, so accepted bets of 10 and then 20 show 30 on the marker.
    m_sums[sent.code] += sent.amount.toInt();
    m_markers.insert(sent.code, QString::number(m_sums.value(sent.code)));
    emit markersChanged();
}

// Clears the refusal text after two seconds unless a later refusal has replaced it; that one's own
// routine then does the clearing.
Routine CPV_Socket_Manager::showtoastimage(CPV_Socket_Manager &self, int serial)
{
    co_await self.m_services.clock.sleep(2000);
    if (serial != self.m_toastImageSerial)
        co_return;
    self.m_toastImage.clear();
    emit self.toastImageChanged();
}

Routine CPV_Socket_Manager::GetResult(
    CPV_Socket_Manager &self, QString path, QString roundId, QString winning, int room)
{
    Services &s = self.m_services;
    const QString periodLabel = self.m_room->periodLabel;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), roundId);
    const auto reply = co_await s.api.post<BetResult>(path, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcColourRooms).noquote() << QStringLiteral("result: ") + reply.error;
    } else if (reply->code == 102 || reply->code == 103) {
        // Code 102 is a win and 103 a loss. Another code shows neither panel nor toast.
        const bool won = reply->code == 102;
        s.audio.play(won ? QStringLiteral("win") : QStringLiteral("lose"));
        QVariantMap panel;
        panel.insert(QStringLiteral("kind"), won ? QStringLiteral("win") : QStringLiteral("loss"));
        panel.insert(QStringLiteral("number"), winning);
        panel.insert(QStringLiteral("colour"), colours::roomResult(winning));
        // Numbers 0 to 4 are Small and 5 upwards Big, so "4" and "5" fall on different sides.
        panel.insert(QStringLiteral("size"), winning.toInt() < 5 ? QStringLiteral("Small") : QStringLiteral("Big"));
        panel.insert(QStringLiteral("amount"), money::Plain(reply->win_amount));
        panel.insert(
            QStringLiteral("period"), QString(QStringLiteral("Period: ") + periodLabel + QLatin1Char(' ') + roundId));
        // Not awaited, so the toast and the history request below do not wait for the three-second
        // countdown.
        showResult(self, panel);
        self.toastIn(won ? QStringLiteral("congratulation!! You Won ") + money::Plain(reply->win_amount)
                         : QStringLiteral("Better Luck Next Time, You Lost ") + money::Plain(reply->diff_amount),
            won ? QStringLiteral("win") : QStringLiteral("loss"));
    }
    // The strip is fetched again even when the result request failed, but not for a room the
    // player has left.
    if (room == self.m_roomSerial)
        self.m_history.fetch(ColourHistory::List::Five);
}

Routine CPV_Socket_Manager::showResult(CPV_Socket_Manager &self, QVariantMap panel)
{
    // A newer result raises the serial, and the older countdown stops at its next wake-up instead
    // of overwriting or closing the newer panel.
    const int serial = ++self.m_resultSerial;
    for (int sec = 3; sec > 0; --sec) {
        // The whole map is published again each second with 3, 2 and then 1; the empty map
        // afterwards is what closes the panel.
        panel.insert(QStringLiteral("autoclose"),
            QString(QStringLiteral("AutoClose in ") + QString::number(sec) + QStringLiteral(" Seconds")));
        self.m_result = panel;
        emit self.resultChanged();
        co_await self.m_services.clock.sleep(1000);
        if (serial != self.m_resultSerial)
            co_return;
    }
    self.m_result.clear();
    emit self.resultChanged();
}
