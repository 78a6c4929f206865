#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <utility>

// A hand-stepped clock that keeps up with the wall clock: every few
// milliseconds it moves on by the real time gone, and each callback runs
// with now() at its own due time, so a journey can read to the millisecond
// when each step of a screen's schedule fell. A test may also hold it: while
// held, time stands still and nothing falls due; advance() then moves it by
// hand, so that a wait of the app is measured exactly while the server plays
// on in real time.
class HeldClock final : public Clock
{
public:
    HeldClock()
    {
        m_real.start();
        m_tick.setInterval(5);
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] { catchUp(); });
        m_tick.start();
    }

    qint64 now() const override { return m_time.now(); }
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override
    {
        return m_time.schedule(delayMs, context, std::move(callback));
    }
    void cancel(Ticket ticket) override { m_time.cancel(ticket); }

    void hold()
    {
        catchUp();
        m_held = true;
    }
    void release()
    {
        m_held = false;
        m_seen = m_real.elapsed();
    }
    void advance(qint64 ms) { m_time.advance(ms); }

private:
    void catchUp()
    {
        if (m_held)
            return;
        const qint64 elapsed = m_real.elapsed();
        const qint64 step = elapsed - std::exchange(m_seen, elapsed);
        m_time.advance(step);
    }

    ManualClock m_time;
    QElapsedTimer m_real;
    QTimer m_tick;
    qint64 m_seen = 0;
    bool m_held = false;
};
