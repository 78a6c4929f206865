#pragma once

#include "Clock.h"

// A clock stepped by hand whose every callback fires late by a set lag, as
// the timers of a busy machine do.
class LateClock final : public Clock
{
public:
    explicit LateClock(qint64 lagMs = 10) : m_lag(lagMs) { }

    qint64 now() const override { return m_clock.now(); }
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override
    {
        return m_clock.schedule(delayMs + m_lag, context, std::move(callback));
    }
    void cancel(Ticket ticket) override { m_clock.cancel(ticket); }
    void advance(qint64 ms) { m_clock.advance(ms); }
    qint64 lag() const { return m_lag; }

private:
    ManualClock m_clock;
    qint64 m_lag;
};
