#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <functional>
#include <map>

// All waiting goes through one clock, so that tests can step time by hand and
// the development rig can run it faster. Times are milliseconds.
class Clock : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    using Ticket = quint64;

    using QObject::QObject;

    virtual qint64 now() const = 0;
    // Runs callback once, delayMs from now, unless cancelled or context is gone.
    virtual Ticket schedule(qint64 delayMs, QObject *context, Callback callback) = 0;
    virtual void cancel(Ticket ticket) = 0;

    class Sleep;
    // co_await clock.sleep(500): resumes half a second later. Destroying the
    // waiting routine cancels the wake-up.
    Sleep sleep(qint64 delayMs);
};

class Clock::Sleep
{
public:
    Sleep(Clock &clock, qint64 delayMs) : m_clock(&clock), m_delay(delayMs) { }
    Sleep(const Sleep &) = delete;
    Sleep &operator=(const Sleep &) = delete;
    ~Sleep()
    {
        if (m_ticket && m_clock)
            m_clock->cancel(m_ticket);
    }

    bool await_ready() const noexcept { return m_delay <= 0; }
    void await_suspend(std::coroutine_handle<> frame)
    {
        m_ticket = m_clock->schedule(m_delay, m_clock, [this, frame] {
            m_ticket = 0;
            frame.resume();
        });
    }
    void await_resume() const noexcept { }

private:
    QPointer<Clock> m_clock;
    qint64 m_delay;
    Ticket m_ticket = 0;
};

inline Clock::Sleep Clock::sleep(qint64 delayMs)
{
    return Sleep(*this, delayMs);
}

// The real clock. A speed factor above 1 makes every wait shorter, for the
// development rig only.
class SystemClock final : public Clock
{
    Q_OBJECT
public:
    explicit SystemClock(double speed = 1.0, QObject *parent = nullptr);

    qint64 now() const override;
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override;
    void cancel(Ticket ticket) override;
    double speed() const { return m_speed; }

private:
    double m_speed;
    qint64 m_started;
    Ticket m_next = 1;
    std::map<Ticket, QObject *> m_timers;
};

// A clock that moves only when told to; callbacks run in time order.
class ManualClock final : public Clock
{
    Q_OBJECT
public:
    using Clock::Clock;

    qint64 now() const override { return m_now; }
    Ticket schedule(qint64 delayMs, QObject *context, Callback callback) override;
    void cancel(Ticket ticket) override;

    // Moves time forward, running every callback that falls due on the way.
    void advance(qint64 ms);
    int pending() const { return int(m_due.size()); }

private:
    struct Due
    {
        qint64 at;
        QPointer<QObject> context;
        Callback callback;
    };
    qint64 m_now = 0;
    Ticket m_next = 1;
    std::multimap<std::pair<qint64, Ticket>, Due> m_due;
};
