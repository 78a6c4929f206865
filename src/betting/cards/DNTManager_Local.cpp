/*
 * Runs a whole round from a one-second tick and turns to the server only to post the bets. enter()
 * starts ticking(), which calls timecountdown(); m_time counts down the pause, then the betting
 * time, then rests below zero until showResult() or fail() sets it back to 3. Taps collect bets in
 * m_bets and m_betplace, and endRound() either posts them or deals cards for show. The schedule()
 * loops compare m_scheduleGeneration with the number they were started with, so raising it ends
 * them.
 */
#include "DNTManager_Local.h"

#include "DragonTigerRules.h"
#include "MoneyText.h"

namespace {

// The bots' names at the local table.
const QStringList botNames = {QStringLiteral("Ravi"), QStringLiteral("Meera"), QStringLiteral("Kabir"),
    QStringLiteral("Dev"), QStringLiteral("Isha"), QStringLiteral("Arun"), QStringLiteral("Priya"),
    QStringLiteral("Vikram"), QStringLiteral("Nisha"), QStringLiteral("Rohan"), QStringLiteral("Tara"),
    QStringLiteral("Sameer")};

} // namespace

DNTManager_Local::DNTManager_Local(Services &services, QObject *parent)
    : DragonTigerTable(services, DragonTigerTable::game(), false, parent)
{
    // Gives m_raw a zero for each area before the first tick.
    writeTotals();
}

void DNTManager_Local::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    m_bets.clear();
    showWallet(m_services.config.GetWallet());
    displayprofiles();
    // The loop has no exit of its own, so enter() should run once per table: a second loop would
    // make the countdown run twice as fast.
    ticking(*this);
}

QString DNTManager_Local::ownBalance() const
{
    return m_hasWallet ? money::FormatOwnBalance(m_walletText) : RoundClient::ownBalance();
}

// An unreadable balance leaves the one shown before.
void DNTManager_Local::showWallet(const QString &text)
{
    bool readable = false;
    const double wallet = text.toDouble(&readable);
    // The number serves the arithmetic and the text the display, so the two change together.
    if (readable) {
        m_localwallet = wallet;
        m_walletText = text;
        m_hasWallet = true;
    }
    emit ownChanged();
}

void DNTManager_Local::displayprofiles()
{
    const QStringList &pictures = m_services.pictures.avatarname;
    QVariantList seats;
    QStringList names = botNames; // no two seats share a name
    for (int i = 0; i < 6; ++i) {
        // takeAt() removes the drawn name. Twelve names cover six seats; with more seats than
        // names the draw would meet an empty list.
        const QString name = names.takeAt(m_services.random.index(names.size()));
        const int coin = m_services.random.below(1000, 100000);
        const QUrl avatar = pictures.isEmpty()
            ? QUrl()
            : QUrl(QStringLiteral("image://pictures/avatar/") + pictures.at(m_services.random.index(pictures.size())));
        seats.append(QVariantMap{{QStringLiteral("name"), name},
            {QStringLiteral("coin"), money::FormatNumber(QString::number(coin))}, {QStringLiteral("avatar"), avatar}});
    }
    m_seats = seats;
    emit seatsChanged();
}

Routine DNTManager_Local::ticking(DNTManager_Local &self)
{
    for (;;) {
        self.timecountdown();
        co_await self.m_services.clock.sleep(1000);
    }
}

// The countdown: a round opens when the pause counts down through 1, bets are
// taken while the label shows 15 to 1, and the tick that reaches 0 ends it.
void DNTManager_Local::timecountdown()
{
    // The tick after the end takes m_time from 0 to -1, and this return comes before the
    // decrement, so it rests there while the reveal runs.
    if (m_time < 0) {
        ++m_scheduleGeneration;
        m_StartGame = false;
        m_mybet = 0;
        m_stakes.fill(0);
        m_labels = QStringList(3, QStringLiteral("0"));
        emit labelsChanged();
        m_bets.clear();
        m_betplace.clear();
        setTimer(QStringLiteral("0"));
        m_canbet = false;
        return;
    }
    const int before = m_time--;
    // m_StartGame tells the two ways to 0 apart: the pause's opens a round, the betting time's
    // ends it. From 3, the third tick gets here, sets 15 and shows it at once through the branch
    // below.
    if (before == 1 && m_time == 0 && !m_StartGame) {
        m_getwinner = false;
        m_time = 15;
        m_StartGame = true;
        m_waiting = false;
        m_online = false;
        emit onlineChanged();
    }
    if (m_StartGame) {
        schedule(*this, m_scheduleGeneration, true);
        schedule(*this, m_scheduleGeneration, false);
        // Closed before endRound() is called, so no tap can add a bet to a round that is being
        // settled.
        m_canbet = m_time > 0;
        // More than display: aibet() and onlinebet() go on only while m_timertext reads above 1.
        setTimer(QString::number(qMax(m_time, 0)));
        if (m_time == 0)
            endRound();
    } else {
        if (m_time <= 0)
            setTimer(QStringLiteral("0"));
        m_canbet = false;
    }
    m_betOpen = m_canbet;
    emit roundChanged();
}

void DNTManager_Local::endRound()
{
    if (m_mybet <= 0) {
        const QStringList all = dragontiger::AllCards();
        const QString dragon = all.at(m_services.random.index(all.size()));
        const QString tiger = all.at(m_services.random.index(all.size()));
        const int d = dragontiger::ParseNumber(dragon);
        const int t = dragontiger::ParseNumber(tiger);
        // Ranks alone decide: "rp10" against "blk" is 10 to 13, so Tiger wins, and equal ranks tie
        // whatever the suits. With fromServer false, settle() gets no reply and leaves the balance
        // alone.
        showResult(*this, dragon, tiger, d > t ? 0 : t > d ? 1 : 2, {}, false);
    } else {
        m_getwinner = true;
        UpdateBackendWithAllBets(*this);
    }
}

// Due at once and every three seconds after, until the round is cleared.
Routine DNTManager_Local::schedule(DNTManager_Local &self, int generation, bool status)
{
    // Checked only after each sleep, so a loop may outlive its round by up to three seconds but
    // does no more work.
    while (generation == self.m_scheduleGeneration) {
        if (status) {
            self.displayprofiles();
            aibet(self);
            // onlinebet() sets this flag itself, and the opening of a round clears it.
            if (!self.m_online)
                onlinebet(self);
        } else {
            displayrandomamount(self);
        }
        co_await self.m_services.clock.sleep(3000);
    }
}

Routine DNTManager_Local::displayrandomamount(DNTManager_Local &self)
{
    co_await self.m_services.clock.sleep(1000);
    for (int area = 0; area < 3; ++area)
        self.m_totals[area] += self.m_services.random.below(0, 1000);
    self.writeTotals();
}

void DNTManager_Local::writeTotals()
{
    for (int area = 0; area < 3; ++area)
        m_raw.insert(m_game.areas.at(area).totalKey, m_totals[area]);
    writeLabels();
}

void DNTManager_Local::chooseChip(int index)
{
    RoundClient::chooseChip(index);
    // Once set, m_click stays set for the life of the table.
    m_click = m_click || m_chosen == index;
}

void DNTManager_Local::tapArea(int area)
{
    if (area < 0 || area > 2)
        return;
    if (!m_canbet) {
        m_services.toasts.show(QStringLiteral("Please wait for the round to start"), 3000);
        return;
    }
    if (m_chosen < 0)
        return;
    PutBet(area, m_game.chips.at(m_chosen).toInt());
    m_services.audio.play(QStringLiteral("chip"));
    placeCoin(m_click ? m_chosen : 0, area, QStringLiteral("player"), true);
}

// A bet kept on the device until the round ends; the balance may go below 0.
void DNTManager_Local::PutBet(int area, int amount)
{
    // Only the shown balance drops; the stored one is untouched until settle(), which lets fail()
    // restore it. With 100 stored, bets of 10 and 50 show 40, and a refused post shows 100 again.
    m_localwallet -= amount;
    m_walletText = money::Plain(m_localwallet);
    m_hasWallet = true;
    emit ownChanged();
    m_stakes[area] += amount;
    // The two lists run in parallel: entry i of m_betplace is the area code for entry i of m_bets.
    // Add to both or neither.
    m_bets.append(QString::number(amount));
    m_betplace.append(m_game.areas.at(area).code);
    m_mybet += amount;
    // The total rises by a random step, not by the stake, which is kept in m_stakes.
    m_totals[area] += m_services.random.below(0, 1000);
    writeTotals();
}
