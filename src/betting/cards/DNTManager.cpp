/*
 * Plays the rounds that the server's timer and status events drive. A status has to be read before
 * a timer event can open betting, and until betting has opened onStatus() stops after refreshing
 * the profile. Afterwards a status compares its round with the stored id, resets the amounts,
 * opens or closes betting and may start the end sequence. A tap is checked against the chosen
 * amount, the round's status and the stored balance before it becomes a bet, and applyChipRule()
 * refits the chips when a bet's reply or a balance refresh comes in.
 */
#include "DNTManager.h"

#include "MoneyText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDragonTiger, "cardroom.dragontiger")

DNTManager::DNTManager(Services &services, QObject *parent)
    : DragonTigerTable(services, DragonTigerTable::game(), true, parent)
{ }

// Until betting opens no chip takes a tap and a tap on an area does nothing.
void DNTManager::enter()
{
    RoundClient::enter();
    m_betamount.clear();
    m_click = false;
    setChipsEnabled(false);
    applyChipRule();
}

void DNTManager::onConnected()
{
    GetTimer(); // the end sequence stays held back for the full two seconds after a resume
}

void DNTManager::GetTimer()
{
    // A set flag keeps onStatus() from opening bets and from starting endgame(), so it is lifted
    // before the base does its part.
    m_gameEnded = false;
    RoundClient::GetTimer();
}

// The start gate: the first timer event after a status opens betting.
void DNTManager::onTimer(const QString &text)
{
    if (m_waiting) {
        m_waiting = false;
        emit roundChanged();
    }
    // Without round data m_gamestart stays unset, so a later timer event gets another chance to
    // open betting.
    if (m_status.game_data.isEmpty())
        return;
    if (!m_gamestart) {
        ShowLast10Win();
        setChipsEnabled(true);
        showdragontiger(*this);
        m_gamestart = true;
    }
    RoundClient::onTimer(text);
}

Routine DNTManager::showdragontiger(DNTManager &self)
{
    self.m_betamount = QStringLiteral("0");
    self.m_click = true;
    self.m_chosen = 0;
    self.m_glowing = 0;
    self.m_betamount = self.m_game.chips.value(0);
    emit self.chipChanged();
    self.m_services.audio.play(QStringLiteral("notify"));
    self.setBanners(true, false);
    co_await self.m_services.clock.sleep(1200);
    // The stop banner is read again after the wait, so one raised in those 1.2 seconds is kept.
    self.setBanners(false, self.stopBanner());
}

void DNTManager::onStatus(const QByteArray &text)
{
    if (!readStatus(text))
        return;
    updateprofile();
    if (!m_gamestart)
        return;
    const RoundData &round = m_status.game_data.first();
    // Compared before the new id is stored below, or every round would pass for the stored one.
    // With 41 stored, the first status of 42 gives false and stores 42; the next status of 42
    // gives true.
    const bool isSameGame = m_services.config.store().text(m_game.roundKey) == round.id;
    ResetAmounts(isSameGame);
    // Done ahead of the open test, so a round with status "0" can open on this same status even if
    // m_gameEnded was still set.
    if (m_reconnected) {
        m_coins.clear();
        m_reconnected = false;
        m_gameEnded = false;
    }
    m_services.config.store().setText(m_game.roundKey, round.id);
    const bool open = round.status == QLatin1String("0") && !m_gameEnded;
    if (open != m_betOpen) {
        m_betOpen = open;
        emit roundChanged();
    }
    if (!m_online) {
        onlinebet(*this, m_loopGeneration);
        aibet(*this, m_loopGeneration);
        m_online = true;
        emit onlineChanged();
    }
    if (isSameGame && m_invoke && !m_gameEnded)
        endgame(*this);
}

void DNTManager::chooseChip(int index)
{
    RoundClient::chooseChip(index);
    // The amount follows only if the base call left m_chosen at this index.
    if (m_chosen == index) {
        m_betamount = m_game.chips.value(index);
        m_click = true;
    }
}

void DNTManager::tapArea(int area)
{
    if (area < 0 || area >= m_game.areas.size() || m_betamount.isEmpty())
        return;
    if (m_betamount == QLatin1String("0")) {
        if (area == 2)
            openAddCash();
        else
            showtoastmessage(QStringLiteral("Insufficient balance"));
        return;
    }
    if (roundStatus() != QLatin1String("0"))
        return;
    const int amount = m_betamount.toInt();
    bool readable = false;
    const double balance = m_services.config.GetWallet().toDouble(&readable);
    // A balance equal to the amount passes: 10 coins cover a chip of 10.
    if (!readable || balance < amount) {
        showtoastmessage(QStringLiteral("Insufficient Balance"));
        return;
    }
    m_gameid = roundId();
    emit gameidChanged();
    PutBet(*this, m_game.areas.at(area).code, area, amount);
    m_services.audio.play(QStringLiteral("chip"));
    // Sound and chip do not wait for PutBet() to finish.
    placeCoin(m_click ? m_chosen : 0, area, QStringLiteral("player"), true);
}

QString DNTManager::ownBalance() const
{
    return m_shownBalance.isEmpty() ? RoundClient::ownBalance() : m_shownBalance;
}

// The reply's balance shows as it came, shortened above 10000 from its
// two-decimal form.
void DNTManager::afterBet(const JsonResponse &reply)
{
    bool readable = false;
    const double wallet = reply.wallet.toDouble(&readable);
    if (readable) {
        m_shownBalance = wallet > 10000 ? money::FormatNumber(money::TwoDecimals(reply.wallet)) : reply.wallet;
        emit ownChanged();
    }
    applyChipRule();
}

void DNTManager::afterBalanceRefresh()
{
    // The rule reads the stored balance, so it does not depend on the shown text, whose clearing
    // sends ownBalance() back to the base.
    applyChipRule();
    m_shownBalance.clear();
}

void DNTManager::applyChipRule()
{
    // The rule works on a copy of the five chip members; each one it may change has to be copied
    // back below.
    ChipState state;
    state.interactive = m_chipsEnabled;
    state.chosen = m_chosen;
    state.betamount = m_betamount;
    state.click = m_click;
    state.glowing = m_glowing;
    state = UpdateButtonInteractability(m_game.chips, m_services.config.GetWallet(), m_gamestart, state);
    m_chipsEnabled = state.interactive;
    m_chosen = state.chosen;
    m_betamount = state.betamount;
    m_click = state.click;
    m_glowing = state.glowing;
    emit chipChanged();
}

void DNTManager::setChipsEnabled(bool on)
{
    m_chipsEnabled = QList<bool>(m_game.chips.size(), on);
    // Switching off also drops the glow; switching on leaves m_glowing as it was.
    if (!on)
        m_glowing = -1;
    emit chipChanged();
}
