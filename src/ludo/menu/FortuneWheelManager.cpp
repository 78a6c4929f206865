/*
 * Runs the fortune wheel: a turn picks its sector at once, the spin merely plays out, and
 * spinEnded() pays the reward when the spin's timer fires. A tick repeats while the window is
 * shown, refreshing the countdown and granting the free turn when its time comes. Costs and
 * rewards move m_coins, a counter of the window's own, while the stored balance is only read to
 * allow a paid turn. All waits go through the shared clock, and their tickets are kept so that
 * they can be cancelled or replaced.
 */
#include "FortuneWheelManager.h"

#include "LudoCoins.h"
#include "Wheel.h"

#include <QDateTime>

namespace ludo {

namespace {
// A free turn returns after 10 seconds. SetNextFreeTime() narrows this to int for the
// notification, so a longer period must still fit.
constexpr qint64 periodMs = 10000;
const QString lastFreeKey = QStringLiteral("LastFreeTurnTimeTicks");

// The weight is what TurnWheel() passes to wheel::pick(). The weights are relative: they add up to
// 510, not to 100.
struct Sector
{
    int reward;
    int weight;
};
// The order matters: m_finalSector indexes this list, and sectors() hands the rewards to QML in
// the same order.
const QList<Sector> &wheelSectors()
{
    static const QList<Sector> sectors = {
        {100, 100}, {500, 40}, {200, 80}, {1000, 15}, {50, 120}, {300, 60}, {2000, 5}, {150, 90}};
    return sectors;
}

// 100-nanosecond ticks since the first of January of year 1, local time.
QString ticksNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The UTC offset is in seconds, so it is scaled to milliseconds first: one hour ahead of UTC
    // adds 3600000. Each millisecond is then 10000 ticks.
    const qint64 localMs = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
    return QString::number(localMs * 10000 + 621355968000000000LL);
}
} // namespace

FortuneWheelManager::FortuneWheelManager(Services &services, QObject *parent)
    : QObject(parent), m_services(services) { }

// Its waits end with it: each is scheduled with the window as context.
FortuneWheelManager::~FortuneWheelManager() = default;

QVariantList FortuneWheelManager::sectors() const
{
    QVariantList out;
    for (const Sector &sector : wheelSectors())
        out.append(sector.reward);
    return out;
}

int FortuneWheelManager::balance() const
{
    // The namespace is spelled out because the member coins(), which takes no argument, would
    // otherwise hide the free function.
    return ludo::coins(m_services.config);
}

void FortuneWheelManager::open()
{
    // Every new window starts a fresh waiting period.
    storeNow();
    // The counter starts again at 1000 on each opening, so earlier wins and costs do not carry
    // over.
    m_coins = m_previous = 1000;
    m_deltaShown = false;
    m_shown = true;
    SetNextFreeTime();
    tick();
}

void FortuneWheelManager::close()
{
    m_shown = false;
    // Zeroing the ticket while cancelling it leaves no stale number behind. Only the tick stops;
    // the timers for the spin's end and for hiding the delta run on.
    m_services.clock.cancel(std::exchange(m_tick, 0));
    emit changed();
}

void FortuneWheelManager::storeNow()
{
    m_services.config.store().setText(lastFreeKey, ticksNow());
}

void FortuneWheelManager::SetNextFreeTime()
{
    m_nextFree = m_services.clock.now() + periodMs;
    m_free = false;
    // One reminder, for when the next free turn is due, unless the player
    // switched notifications off.
    m_services.device.cancelNotification(freeTurnNotification);
    // A stored value other than 0 means off, despite the key's name. The cancel comes before this
    // test, so a reminder left from an earlier turn is removed even then.
    if (m_services.config.store().integer(QStringLiteral("EnableNotifications")) != 0)
        return;
    m_services.device.scheduleNotification(freeTurnNotification, int(periodMs), QStringLiteral("LudoKelvara"),
        QStringLiteral("Get your FREE fortune spin!"));
}

QString FortuneWheelManager::timerText() const
{
    if (m_free)
        return QStringLiteral("Ready!");
    const qint64 left = std::max<qint64>(0, m_nextFree - m_services.clock.now()) / 1000; // cut, not rounded
    // With 9400 ms left the division gives 9 and the text reads 00:00:09. Hours wrap at 24.
    return QStringLiteral("%1:%2:%3")
        .arg(left / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(left / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(left % 60, 2, 10, QLatin1Char('0'));
}

void FortuneWheelManager::tick()
{
    m_tick = 0;
    // The same cut to whole seconds applies here, so the turn is already free with 999 ms left.
    if (!m_free && (m_nextFree - m_services.clock.now()) / 1000 <= 0)
        m_free = true;
    emit changed();
    // Each run books the next one 250 ms later, but only while the window is shown, which is how
    // the chain ends.
    if (m_shown)
        m_tick = m_services.clock.schedule(250, this, [this] { tick(); });
}

bool FortuneWheelManager::turnEnabled() const
{
    if (m_spinning)
        return false;
    return m_free || balance() >= turnCost();
}

void FortuneWheelManager::TurnWheelButtonClick()
{
    if (m_spinning)
        return;
    // A due free turn goes first, so the player never pays while one is waiting. With neither a
    // free turn nor enough balance, the click does nothing.
    if (m_free)
        TurnWheel(true);
    else if (balance() >= turnCost())
        TurnWheel(false);
}

void FortuneWheelManager::TurnWheel(bool isFree)
{
    QList<int> weights;
    for (const Sector &sector : wheelSectors())
        weights.append(sector.weight);
    // A negative pick falls back to sector 0, which keeps the index valid for spinEnded().
    m_finalSector = std::max(0, wheel::pick(weights, m_services.random));
    // 1800 degrees are five full turns; they lengthen the spin without moving the place where it
    // stops.
    m_finalAngle = wheel::angle(m_finalSector, int(weights.size())) + 1800;
    m_spinning = true;
    ++m_spins;
    m_previous = m_coins;
    m_services.sound.PlayOneShort(QStringLiteral("wheel"));
    // A free turn restarts the waiting period at the click, not when the wheel stops. A paid one
    // leaves the period alone and takes its cost at once: 1000 becomes 700.
    if (isFree) {
        storeNow();
        SetNextFreeTime();
    } else {
        m_coins -= turnCost();
        showDelta(QStringLiteral("-%1").arg(turnCost()));
    }
    m_spinEnd = m_services.clock.schedule(spinMs, this, [this] { spinEnded(); });
    emit changed();
}

void FortuneWheelManager::spinEnded()
{
    m_spinEnd = 0;
    m_spinning = false;
    // Dropping the full turns leaves the wheel where it stands, for example 1845 becomes 45, and
    // the next spin starts from there.
    m_startAngle = std::fmod(m_finalAngle, 360.0);
    m_finalAngle = m_startAngle;
    // The changed() emitted in this call also announces the new angles and the end of the spin.
    RewardCoins(wheelSectors().at(m_finalSector).reward);
}

void FortuneWheelManager::RewardCoins(int awardCoins)
{
    // Keeps the counter as it was before the award: from 700, a reward of 200 leaves 700 here and
    // 900 in m_coins.
    m_previous = m_coins;
    m_coins += awardCoins;
    m_services.sound.PlayOneShort(QStringLiteral("coins"));
    showDelta(QStringLiteral("+%1").arg(awardCoins));
    emit changed();
}

void FortuneWheelManager::showDelta(const QString &text)
{
    m_delta = text;
    m_deltaShown = true;
    // A hide still pending from an earlier delta would cut the new one short, so it is replaced.
    // Callers emit changed() themselves, as nothing here does so until the text is hidden.
    m_services.clock.cancel(m_deltaHide);
    m_deltaHide = m_services.clock.schedule(1000, this, [this] {
        m_deltaHide = 0;
        m_deltaShown = false;
        emit changed();
    });
}

} // namespace ludo
