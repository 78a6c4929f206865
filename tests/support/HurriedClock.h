#pragma once

#include "Clock.h"

// The real clock with the short waits of play (walks, turn clocks, the wait
// for bots) cut by a factor, so that a whole match fits in a test. Longer
// waits, such as the connection's ping deadline, keep real time, since the
// server's pings come in real time.
class HurriedClock final : public Clock
{
public:
    explicit HurriedClock(int factor) : m_factor(factor) { }

    qint64 now() const override { return m_real.now(); }
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override
    {
        return m_real.schedule(delayMs <= 20000 ? delayMs / m_factor : delayMs, context, std::move(callback));
    }
    void cancel(Ticket ticket) override { m_real.cancel(ticket); }

private:
    SystemClock m_real;
    int m_factor;
};
