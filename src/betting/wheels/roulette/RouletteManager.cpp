/*
 * Runs the roulette table from its opening to the start of the spin. The first timer tick opens
 * it, tapBet() lays a display chip and PutBet() posts the bet, and the deciding status closes the
 * table and starts restart(), which settles and resets it. Two sums of money run side by side: the
 * wallet, tested before a bet and stored from the reply, and m_balance with m_totalBet, which
 * follow the chips shown. Routines outlast the call that starts them, so they compare m_openings
 * or m_spins to notice that the table has moved on.
 */
#include "RouletteManager.h"

#include "RouletteBets.h"
#include "RouletteWheel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRoulette, "cardroom.roulette")

RouletteManager::RouletteManager(Services &services, QObject *parent) : WheelRound(services, game(), rules(), parent)
{
    // One slot per area in the order of roulette::areas(), so the same index finds an area's chip,
    // its code and its numbers.
    m_table = QList<int>(m_game.areas.size(), 0);
}

RoundGame RouletteManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Roulette");
    game.nameSpace = QStringLiteral("/roulette");
    game.timerEvent = QStringLiteral("roulette_timer");
    game.statusEvent = QStringLiteral("roulette_status");
    game.betPath = QStringLiteral("/api/Roulette/place_bet");
    game.resultPath = QStringLiteral("/api/roulette/get_result");
    for (const roulette::BetArea &area : roulette::areas())
        game.areas.append({QString::number(area.code), area.name, QString()});
    game.winOn103WithAmount = true;
    game.toastMs = 2000;
    return game;
}

WheelRules RouletteManager::rules()
{
    WheelRules rules;
    rules.timerRequest = false;
    rules.rackRule = false;
    rules.reconnectOverlay = true;
    rules.openBannerMs = 2000;
    rules.wait = WheelRules::Wait::None;
    rules.strip = WheelRules::Strip::FirstAfterEnd;
    return rules;
}

void RouletteManager::enter()
{
    WheelRound::enter();
    unchooseChip();
}

QVariantList RouletteManager::areaCards() const
{
    QVariantList out;
    for (const roulette::BetArea &area : roulette::areas()) {
        QVariantList numbers;
        for (int n : area.numbers)
            numbers.append(n);
        out.append(QVariantMap{{QStringLiteral("name"), area.name}, {QStringLiteral("code"), area.code},
            {QStringLiteral("numbers"), numbers}});
    }
    return out;
}

QVariantList RouletteManager::stacks() const
{
    QVariantList out;
    for (int value : m_table)
        out.append(value);
    return out;
}

QString RouletteManager::betText() const
{
    return QStringLiteral("Bet: ") + QString::number(m_totalBet, 'f', 2);
}

QString RouletteManager::displayBalance() const
{
    return QString::number(m_balance, 'f', 2);
}

QVariantList RouletteManager::pockets() const
{
    QVariantList out;
    for (int n : roulette::Wheel::european().pockets)
        out.append(n);
    return out;
}

// The first tick of a round opens the table.
void RouletteManager::onTimer(const QString &text)
{
    // Read before the base handles the tick, since afterwards the round may already count as
    // started.
    const bool opening = !gamestart();
    WheelRound::onTimer(text);
    if (!opening)
        return;
    // A restart() still waiting from the last round sees the changed count and leaves this round's
    // chips alone.
    ++m_openings;
    m_historyShown = false;
    // With the exit panel up betting stays off; backtogame() turns it on again.
    m_canbet = !m_exitShown;
    m_tableOpen = true;
    m_rebetShown = m_spins > 0;
    m_winShown = false;
    m_resultText.clear();
    emit panelsChanged();
    emit wheelChanged();
    emit tableChanged();
}

void RouletteManager::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    emit ownChanged(); // the table has no bot seats
    const RoundData &round = m_status.game_data.first();
    // The same decided status can come again; remembering its round id keeps a repeat from
    // starting a second spin.
    if (!gamestart() || round.status != QLatin1String("1") || round.id == m_decided)
        return;
    m_decided = round.id;
    ShowLast10Win();
    setTimer(QStringLiteral("0"));
    setPlaceBanner(false);
    setGate(false);
    m_tableOpen = false;
    m_rebetShown = false;
    m_spinning = true;
    m_ball = -1;
    ++m_spins;
    emit wheelChanged();
    emit tableChanged();
    m_services.audio.play(QStringLiteral("wheel"));
    // The status is passed by value, so the routine keeps this round's number and id while newer
    // statuses arrive.
    restart(*this, m_status, m_openings);
}

// A chip is laid only for a tap that is posted, and taken back when the
// server refuses it.
void RouletteManager::tapBet(const QString &name)
{
    if (m_exitShown || m_historyShown)
        return; // a panel covers the table
    const int area = areaOfWinning(QString::number(roulette::betCode(name)));
    if (area < 0 || roundStatus() != QLatin1String("0"))
        return;
    if (m_chosen < 0 || betamount().isEmpty()) {
        showtoastmessage(QStringLiteral("Please select your amount"));
        return;
    }
    if (!m_canbet)
        return;
    const int amount = betamount().toInt();
    // The test uses the wallet, not the display balance, and the wallet must exceed the chip: 100
    // against a wallet of 100 is turned down.
    if (!(m_services.config.GetWallet().toFloat() > float(amount))) {
        showtoastmessage(QStringLiteral("Insufficient Balance"));
        return;
    }
    m_services.audio.play(QStringLiteral("chip"));
    // A second tap on the same area is still posted but lays nothing: two taps of 50 send two bets
    // and show one chip of 50.
    const bool laid = m_tableOpen && m_table.at(area) == 0;
    if (laid) {
        m_table[area] = amount;
        m_footprints.append(area);
        m_balance -= amount;
        m_totalBet += amount;
        m_rebetShown = false;
        emit tableChanged();
    }
    PutBet(*this, area, amount, laid);
}

Routine RouletteManager::PutBet(RouletteManager &self, int area, int amount, bool laid)
{
    Services &s = self.m_services;
    const Form form = self.betForm(self.m_game.areas.at(area).code, amount);
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcRoulette).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code != 200) {
        self.showtoastmessage(reply->message);
        // During the wait the chip may have been undone or paid out, say from 50 to 1800.
        // Comparing the amount avoids giving back a chip that is already gone.
        if (laid && self.m_table.at(area) == amount)
            self.removeChip(area);
        co_return;
    }
    self.m_floatText = QStringLiteral("-") + QString::number(amount);
    // The count changes even when two bets in a row give the same text.
    ++self.m_floats;
    emit self.floated();
    self.storeWallet(reply->wallet);
}

void RouletteManager::removeChip(int area)
{
    // The refund reads the chip's value, so the slot is emptied after both sums are corrected.
    m_balance += m_table.at(area);
    m_totalBet -= m_table.at(area);
    m_table[area] = 0;
    m_footprints.removeAll(area);
    emit tableChanged();
}

void RouletteManager::OnButtonClear()
{
    m_services.audio.play(QStringLiteral("chip"));
    // Loops over a copy, because removeChip() takes entries out of m_footprints.
    for (int area : QList<int>(m_footprints))
        removeChip(area);
}

void RouletteManager::OnButtonRebet()
{
    m_rebetShown = false;
    emit tableChanged();
}

void RouletteManager::OnButtonUndo()
{
    if (m_footprints.isEmpty())
        return;
    m_services.audio.play(QStringLiteral("chip"));
    removeChip(m_footprints.last());
}
