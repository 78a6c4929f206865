#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>

// A clock stepped by hand that keeps up with the wall clock: every couple of
// milliseconds it moves on by the real time gone, and each callback runs with
// now() at its own due time. A journey then plays in real time with the
// server and can still read, to the millisecond, when each step of a screen's
// schedule fell.
class SteppedClock final : public Clock
{
public:
    SteppedClock()
    {
        m_wall.start();
        m_pump.setInterval(2);
        QObject::connect(
            &m_pump, &QTimer::timeout, this, [this] { m_clock.advance(m_wall.elapsed() - m_clock.now()); });
        m_pump.start();
    }

    qint64 now() const override { return m_clock.now(); }
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override
    {
        return m_clock.schedule(delayMs, context, std::move(callback));
    }
    void cancel(Ticket ticket) override { m_clock.cancel(ticket); }

private:
    ManualClock m_clock;
    QElapsedTimer m_wall;
    QTimer m_pump;
};
