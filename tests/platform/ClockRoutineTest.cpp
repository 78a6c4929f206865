/*
 * Checks routines that sleep on a clock, and the two clocks behind them. A routine runs at once up
 * to its first sleep, goes on when its time comes and belongs to the object it was started on,
 * which ends it when destroyed. ManualClock moves by advance(), so its tests check exact
 * milliseconds; the SystemClock tests spin the event loop in real time and leave room in their
 * limits.
 */
#include "Clock.h"
#include "Routine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

struct Owner : QObject
{
    // Each stretch between sleeps adds one entry, so the length of the list tells how far the
    // routine has come.
    QStringList steps;
    Routine timeline(Clock &clock)
    {
        steps << QStringLiteral("start");
        co_await clock.sleep(2500);
        steps << QStringLiteral("2.5s");
        co_await clock.sleep(3000);
        steps << QStringLiteral("5.5s");
    }
    Routine failing(Clock &clock)
    {
        co_await clock.sleep(10);
        // Thrown after a sleep, so the exception leaves the routine while the clock resumes it,
        // not in the call that started it.
        throw std::runtime_error("bad event");
    }
};

} // namespace

TEST(Routine, FollowsTheClockStepByStep)
{
    ManualClock clock;
    Owner owner;
    owner.timeline(clock);
    EXPECT_EQ(owner.steps, QStringList{QStringLiteral("start")});
    EXPECT_EQ(runningRoutines(&owner), 1);
    // One millisecond short of the 2500 sleep; the next advance(1) lands exactly on it and must be
    // enough.
    clock.advance(2499);
    EXPECT_EQ(owner.steps.size(), 1);
    clock.advance(1);
    EXPECT_EQ(owner.steps.last(), QStringLiteral("2.5s"));
    clock.advance(3000);
    EXPECT_EQ(owner.steps.last(), QStringLiteral("5.5s"));
    EXPECT_EQ(runningRoutines(&owner), 0);
    EXPECT_EQ(clock.pending(), 0);
}

TEST(Routine, EndsWithItsOwnerAndCancelsItsWaits)
{
    ManualClock clock;
    auto owner = std::make_unique<Owner>();
    owner->timeline(clock);
    owner->timeline(clock);
    EXPECT_EQ(runningRoutines(owner.get()), 2);
    EXPECT_EQ(clock.pending(), 2);
    owner.reset();
    EXPECT_EQ(clock.pending(), 0);
    clock.advance(10000); // nothing left to resume: a resumed dead frame would crash here
}

TEST(Routine, AFailureEndsOnlyThatRoutine)
{
    ManualClock clock;
    Owner owner;
    owner.failing(clock);
    owner.timeline(clock);
    clock.advance(10);
    EXPECT_EQ(runningRoutines(&owner), 1);
    // One jump from 10 to 6010 passes both waits. The second sleep has to count from 2500, when
    // the first ended, and so falls due at 5500; counted from 6010 it would still be pending.
    clock.advance(6000);
    EXPECT_EQ(owner.steps.last(), QStringLiteral("5.5s"));
}

TEST(SystemClock, SpeedShortensWaits)
{
    // At fifty times the speed the 5500 ms of sleeps take about 110 ms; the 5000 ms limit below
    // only keeps a stuck clock from hanging the test.
    SystemClock clock(50.0);
    Owner owner;
    QElapsedTimer timer;
    timer.start();
    owner.timeline(clock);
    while (owner.steps.size() < 3 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(owner.steps.size(), 3);
    EXPECT_LT(timer.elapsed(), 1000); // 5.5 s of round time at fifty times the speed
}

// Waits past what a timer's int holds run their whole length, never a wrapped one.
TEST(SystemClock, LongWaitsDoNotWrap)
{
    SystemClock clock;
    QObject context;
    QStringList fired;
    // Cut to 32 bits, this delay would be 30 and fire within the 300 ms watched, while 2^31 and
    // the largest qint64 would turn negative.
    const qint64 wraps = (qint64(1) << 32) + 30; // 30 ms once cut to 32 bits
    for (const qint64 delay : {wraps, qint64(1) << 31, std::numeric_limits<qint64>::max(), qint64(30)})
        clock.schedule(delay, &context, [&fired, delay] { fired << QString::number(delay); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(fired, QStringList{QStringLiteral("30")});

    ManualClock manual;
    // With the clock already at 10, adding the largest qint64 would overflow; a due time wrapped
    // to a negative number would fire on the next advance.
    manual.advance(10);
    manual.schedule(std::numeric_limits<qint64>::max(), &context, [&fired] { fired << QStringLiteral("never"); });
    manual.advance(qint64(1000) * 1000 * 1000 * 1000); // some thirty years
    EXPECT_EQ(fired.size(), 1);
}
