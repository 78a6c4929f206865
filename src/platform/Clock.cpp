#include "Clock.h"

#include <QDateTime>
#include <QTimer>

#include <cmath>

SystemClock::SystemClock(double speed, QObject *parent)
    : Clock(parent), m_speed(speed > 0 ? speed : 1.0), m_started(QDateTime::currentMSecsSinceEpoch())
{ }

qint64 SystemClock::now() const
{
    const qint64 real = QDateTime::currentMSecsSinceEpoch() - m_started;
    return qint64(std::llround(double(real) * m_speed));
}

Clock::Ticket SystemClock::schedule(qint64 delayMs, QObject *context, Callback callback)
{
    const Ticket ticket = m_next++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> guard(context);
    connect(timer, &QTimer::timeout, this, [this, ticket, timer, guard, callback = std::move(callback)] {
        m_timers.erase(ticket);
        timer->deleteLater();
        if (guard)
            callback();
    });
    m_timers.emplace(ticket, timer);
    timer->start(int(std::max<qint64>(0, std::llround(double(delayMs) / m_speed))));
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
    const qint64 at = m_now + std::max<qint64>(0, delayMs);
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
    const qint64 until = m_now + std::max<qint64>(0, ms);
    while (!m_due.empty() && m_due.begin()->first.first <= until) {
        auto node = m_due.extract(m_due.begin());
        m_now = node.mapped().at;
        if (node.mapped().context)
            node.mapped().callback();
    }
    m_now = until;
}
