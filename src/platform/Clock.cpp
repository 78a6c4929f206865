/*
 * Implements two clocks: one scales real time by a speed factor and waits on QTimers, the other
 * keeps its callbacks sorted by due time and runs them from advance(). Both number their tickets
 * from 1, which leaves 0 free to mean "none" in Sleep. Both also forget a ticket before its
 * callback runs, so cancelling it from inside the callback does nothing.
 */
#include "Clock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

SystemClock::SystemClock(double speed, QObject *parent)
    : Clock(parent), m_speed(speed > 0 ? speed : 1.0), m_started(QDateTime::currentMSecsSinceEpoch())
{ }

qint64 SystemClock::now() const
{
    const qint64 real = QDateTime::currentMSecsSinceEpoch() - m_started;
    return qint64(std::llround(double(real) * m_speed));
}

namespace {

// A QTimer counts in int: a longer wait runs as a chain of the longest it takes.
constexpr qint64 LongestTimer = std::numeric_limits<int>::max();
// Far enough for any wait, and clear of overflow when added to a time.
constexpr double Forever = 1e18;

} // namespace

Clock::Ticket SystemClock::schedule(qint64 delayMs, QObject *context, Callback callback)
{
    const Ticket ticket = m_next++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> guard(context);
    qint64 left = std::llround(std::clamp(double(delayMs) / m_speed, 0.0, Forever));
    const qint64 first = std::min(left, LongestTimer);
    // At speed 1, a wait of 3000000000 ms starts with 2147483647 and leaves 852516353 for a second
    // run of the same timer.
    left -= first;
    connect(
        timer, &QTimer::timeout, this, [this, ticket, timer, guard, left, callback = std::move(callback)]() mutable {
            if (left > 0) {
                const qint64 step = std::min(left, LongestTimer);
                left -= step;
                timer->start(int(step));
                return;
            }
            m_timers.erase(ticket);
            timer->deleteLater();
            if (guard)
                callback();
        });
    m_timers.emplace(ticket, timer);
    timer->start(int(first));
    return ticket;
}

void SystemClock::cancel(Ticket ticket)
{
    const auto found = m_timers.find(ticket);
    if (found == m_timers.end())
        return;
    delete found->second;
    m_timers.erase(found);
}

Clock::Ticket ManualClock::schedule(qint64 delayMs, QObject *context, Callback callback)
{
    const Ticket ticket = m_next++;
    const qint64 at = m_now + std::clamp<qint64>(delayMs, 0, qint64(Forever));
    // The ticket is part of the key, so callbacks due at the same time run in the order they were
    // scheduled.
    m_due.emplace(std::pair{at, ticket}, Due{at, context, std::move(callback)});
    return ticket;
}

void ManualClock::cancel(Ticket ticket)
{
    for (auto it = m_due.begin(); it != m_due.end(); ++it) {
        if (it->first.second == ticket) {
            m_due.erase(it);
            return;
        }
    }
}

void ManualClock::advance(qint64 ms)
{
    const qint64 until = m_now + std::clamp<qint64>(ms, 0, qint64(Forever));
    // The first entry is looked up afresh each round, because a callback may schedule or cancel
    // others: from 0, advance(200) runs one due at 100, and if that schedules another 50 ms on, it
    // runs too, at 150.
    while (!m_due.empty() && m_due.begin()->first.first <= until) {
        auto node = m_due.extract(m_due.begin());
        m_now = node.mapped().at;
        if (node.mapped().context)
            node.mapped().callback();
    }
    m_now = until;
}
