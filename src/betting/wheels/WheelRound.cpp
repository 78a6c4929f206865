/*
 * Drives the betting half of a wheel round: timer ticks open the gate, and statuses refresh
 * labels, start the bots and finally trigger the end. The chip choice lives both in m_chosen and
 * in m_rule, and applyChipRule brings the two together whenever the gate or the wallet changes.
 * m_roundSerial grows at each opening, which lets routines still asleep from an earlier round
 * notice that they are late. The rules object switches the steps that differ between games.
 */
#include "WheelRound.h"

#include "CoinPayout.h"

#include "Json.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWheel, "cardroom.wheels")

WheelRound::WheelRound(Services &services, RoundGame game, WheelRules rules, QObject *parent)
    : RoundClient(services, std::move(game), parent), m_rules(std::move(rules))
{
    // Sized from m_game, because the game parameter has already been moved from.
    m_lit = QList<int>(m_game.areas.size(), 0);
    writeOwnLabels();
}

void WheelRound::enter()
{
    RoundClient::enter();
    // Without the rack rule applyChipRule returns at once, so the glow has to be cleared here.
    m_glowing = -1;
    applyChipRule();
}

void WheelRound::chooseChip(int index)
{
    if (index < 0 || index >= m_game.chips.size())
        return;
    RoundClient::chooseChip(index);
    m_rule.chosen = index;
    m_rule.click = true;
    m_rule.betamount = QString::number(m_game.chips.at(index).toInt());
}

void WheelRound::unchooseChip()
{
    // An empty amount or a chosen index of -1 is enough for placebet to bet nothing; both copies
    // of the choice are cleared so that applyChipRule can't bring the old one back.
    m_chosen = -1;
    m_glowing = -1;
    m_rule.chosen = -1;
    m_rule.click = false;
    m_rule.betamount.clear();
    emit chipChanged();
}

void WheelRound::applyChipRule()
{
    if (!m_rules.rackRule)
        return;
    ChipState state = m_rule;
    // m_chosen wins over the copy in m_rule going in, and the rule's answer is written back below,
    // so the rule may change the choice.
    state.chosen = m_chosen;
    m_rule = UpdateButtonInteractability(m_game.chips, m_services.config.GetWallet(), m_gamestart, state);
    m_chosen = m_rule.chosen;
    m_glowing = m_gamestart ? m_rule.glowing : -1;
    m_chipsEnabled = m_rule.interactive;
    emit chipChanged();
}

void WheelRound::GetTimer()
{
    if (m_rules.timerRequest)
        RoundClient::GetTimer();
}

void WheelRound::setGate(bool open)
{
    // Runs before the early return, so the waiting state is updated even if the gate stays put.
    // Opening ends the wait; closing keeps it as it was.
    setRound(open, m_waiting && !open);
    if (m_gamestart == open)
        return;
    m_gamestart = open;
    emit gateChanged();
}

void WheelRound::setPlaceBanner(bool shown)
{
    if (m_placeBanner == shown)
        return;
    m_placeBanner = shown;
    emit bannerChanged();
}

// The first tick of a round opens betting.
void WheelRound::onTimer(const QString &text)
{
    setRound(m_betOpen, false);
    if (!m_gamestart) {
        // Raised before anything else starts, so a RoundEnd still running sees at its next step
        // that its round is over.
        ++m_roundSerial;
        m_services.audio.play(QStringLiteral("notify"));
        if (m_rules.strip == WheelRules::Strip::OpenAndReset)
            ShowLast10Win();
        setGate(true);
        applyChipRule();
        // A positive time shows the banner that long after opening, a negative one raises it on
        // every tick until endRound hides it, and zero never shows it.
        if (m_rules.openBannerMs > 0)
            Showplacebet(*this, m_roundSerial);
    }
    if (m_rules.openBannerMs < 0)
        setPlaceBanner(true);
    if (m_rules.tickClearsOnline)
        setOnline(false);
    setTimer(text);
}

Routine WheelRound::Showplacebet(WheelRound &self, int serial)
{
    self.setPlaceBanner(true);
    co_await self.m_services.clock.sleep(self.m_rules.openBannerMs);
    // A banner raised by a later round is left to that round's own routine.
    if (serial == self.m_roundSerial)
        self.setPlaceBanner(false);
}

void WheelRound::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    updateprofile();
    if (m_rules.strip == WheelRules::Strip::EveryStatus || !m_showlastdata) {
        ShowLast10Win();
        m_showlastdata = true;
    }
    // While betting is closed, a status refreshes only the profile and the strip; it places no
    // bots and can't end a round.
    if (!m_gamestart)
        return;
    const RoundData &round = m_status.game_data.first();
    // Has to come before the new id is stored below, or the two would always match and old stakes
    // would stay.
    if (m_rules.compareRound && m_services.config.store().text(m_game.roundKey) != round.id)
        m_stakes.fill(0);
    // The first status in an open round after a reconnecting resume drops the chips left from
    // before the pause, once.
    if (m_reconnected) {
        m_coins.clear();
        m_reconnected = false;
    }
    m_services.config.store().setText(m_game.roundKey, round.id);
    writeOwnLabels();
    if (m_rules.botsEveryStatus || !m_online)
        aibet(*this, m_loopGeneration);
    if (!m_online)
        onlinebet(*this, m_loopGeneration);
    // Comes last, so the labels already show the decided record when betting closes. The id check
    // lets each round end once however often its status repeats.
    if (round.status == QLatin1String("1") && m_invoke && round.id != m_revealed)
        endRound();
}

// An area's label: the player's stake and everyone's, as the record sends
// them or as counted here.
void WheelRound::writeOwnLabels()
{
    if (m_rules.ownKeys.isEmpty()) {
        writeLabels();
        return;
    }
    const auto text = [this](const QString &key) {
        // A string is taken as sent, a number is formatted, and anything else, such as a missing
        // key, becomes an empty text.
        const QJsonValue value = m_raw.value(key);
        return value.isString() ? value.toString() : value.isDouble() ? money::Plain(value.toDouble()) : QString();
    };
    QStringList labels;
    for (int i = 0; i < m_game.areas.size(); ++i)
        labels.append(text(m_rules.ownKeys.value(i)) + m_game.labelSeparator + text(m_game.areas.at(i).totalKey));
    setLabels(labels);
}

QVariantList WheelRound::litAreas() const
{
    QVariantList areas;
    for (int area : lit())
        areas.append(area);
    return areas;
}

QList<int> WheelRound::lit() const
{
    QList<int> areas;
    for (int i = 0; i < m_lit.size(); ++i) {
        if (m_lit.at(i) > 0)
            areas.append(i);
    }
    return areas;
}

Routine WheelRound::Blink(WheelRound &self, int area, int shows)
{
    if (area < 0 || area >= self.m_lit.size())
        co_return;
    self.m_services.audio.play(QStringLiteral("winner"));
    // Even steps light the area and odd ones darken it. Three shows make six steps of 500 ms, so
    // the area goes dark for good at 2500.
    for (int step = 0; step < 2 * shows; ++step) {
        self.light(area, step % 2 == 0);
        co_await self.m_services.clock.sleep(500);
    }
}

// Blinks that overlap on one area keep it lit until the last goes dark.
void WheelRound::light(int area, bool on)
{
    if (area < 0 || area >= m_lit.size())
        return;
    // A count, not a flag: with two blinks running it goes from 2 to 1 when one darkens, and the
    // area stays lit. It never falls below zero.
    m_lit[area] = qMax(0, m_lit.at(area) + (on ? 1 : -1));
    emit litChanged();
}

int WheelRound::winnerArea(const RoundStatus &decided) const
{
    return areaOfWinning(decided.game_data.first().winning);
}

void WheelRound::settle(const RoundStatus &, int winner)
{
    m_services.audio.play(QStringLiteral("coins"));
    // Without a winning area the player is not paid, whatever was staked.
    const bool paid = winner >= 0 && m_stakes.value(winner) > 0;
    payOut(m_coins, m_services.clock, m_services.random,
        CoinPayout{winner >= 0 ? QList<int>{winner} : QList<int>(), true, true, paidIf(paid), int(m_seats.size())});
}

void WheelRound::onConnected()
{
    if (m_reconnecting) {
        m_reconnecting = false;
        emit bannerChanged();
    }
    // Unlike the card tables, connecting does not end a resume's hold-off.
    GetTimer();
}

void WheelRound::onDisconnected()
{
    if (!m_rules.reconnectOverlay)
        return;
    m_reconnecting = true;
    emit bannerChanged();
}

void WheelRound::pause()
{
    stopLoops();
}

// Coming back: the old connection goes before a new one opens.
void WheelRound::resume()
{
    if (m_rules.resumeHoldOff) {
        RoundClient::resume();
        return;
    }
    stopLoops();
    closeSocket();
    connectSocket();
    // Tells the next status in an open round to clear the table's chips.
    m_reconnected = true;
}
