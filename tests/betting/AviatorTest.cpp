/*
 * Checks the flight arithmetic alone, then the phases of Aviator_Socket on a hand-run clock. A
 * usable onGame starts a flight, its seconds running out make a crash, and 2300 ms later the
 * screen waits again. The later tests break into that path with bad payloads, a take-off during
 * the pause and a flood of events.
 */
#include "AviatorRig.h"

#include <QJsonArray>

#include <gtest/gtest.h>

TEST(FlightClock, TheMultiplierRisesToTheCrashPointAndRoundsHalvesToEven)
{
    // The multiplier runs in a straight line from 1 to time over sec seconds and then stays there:
    // 2.5 over 10 s is 1 + 1.5 * 0.5 = 1.75 at 5000 ms, and still 2.50 at 14000 ms.
    const struct
    {
        double time, sec;
        qint64 ms;
        QString shown;
    } cases[] = {
        {2.5, 10, 0, QStringLiteral("1.00x")}, {2.5, 10, 5000, QStringLiteral("1.75x")},
        {2.5, 10, 10000, QStringLiteral("2.50x")}, {2.5, 10, 14000, QStringLiteral("2.50x")},
        {1.0, 6, 3000, QStringLiteral("1.00x")},
        {1.25, 2, 1000, QStringLiteral("1.12x")}, // 1.125 goes to the even hundredth
        {1.75, 2, 1000, QStringLiteral("1.38x")}, // 1.375 likewise, upwards
    };
    for (const auto &c : cases)
        EXPECT_EQ(multiplierText(FlightClock{c.time, c.sec}.multiplierAt(c.ms)), c.shown) << c.time << " " << c.ms;
    // This form has no x and no padding zeros: 2.0 gives 2, where the screen would show 2.00x.
    EXPECT_EQ(multiplierAmount(1.87), QStringLiteral("1.87"));
    EXPECT_EQ(multiplierAmount(2.0), QStringLiteral("2"));
}

TEST(FlightClock, EachAxisGainsALabelPerInterval)
{
    EXPECT_EQ(AxisScale::vertical().labelsAt(0), QStringList{QStringLiteral("2.0x")});
    EXPECT_EQ(AxisScale::vertical().labelsAt(5000),
        (QStringList{QStringLiteral("2.0x"), QStringLiteral("2.2x"), QStringLiteral("2.4x")}));
    // The first label here needs a whole interval of 2000 ms: none at 1999 ms, two at 4000 ms. The
    // vertical axis has one from the start.
    EXPECT_TRUE(AxisScale::horizontal().labelsAt(1999).isEmpty());
    EXPECT_EQ(AxisScale::horizontal().labelsAt(4000), (QStringList{QStringLiteral("12s"), QStringLiteral("14s")}));
}

TEST(Aviator, AFlightFollowsTheClockCrashesOnTimeAndResetsAfterThePause)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    game.onTimer(QStringLiteral("6"));
    EXPECT_EQ(game.countdown(), QStringLiteral("6"));
    game.onGame(AviatorRig::flight(2.5, 10));
    EXPECT_EQ(game.phase(), Aviator_Socket::Flying);
    EXPECT_EQ(game.amount(), QStringLiteral("1.00x"));
    rig.fly(5000);
    EXPECT_EQ(game.amount(), QStringLiteral("1.75x"));
    EXPECT_EQ(game.yLabels().size(), 3);
    game.onTimer(QStringLiteral("3")); // ticks during a flight leave the countdown alone
    EXPECT_EQ(game.countdown(), QStringLiteral("6"));
    // 5000 + 4999 is one millisecond short of the 10 s flight, so the next step tests the exact
    // crash time. The pause is tested the same way, at 2299 and 2300 ms.
    rig.clock.advance(4999);
    EXPECT_EQ(game.phase(), Aviator_Socket::Flying);
    rig.clock.advance(1);
    EXPECT_EQ(game.phase(), Aviator_Socket::Crashed);
    EXPECT_EQ(game.amount(), QStringLiteral("2.50x"));
    rig.clock.advance(2299);
    EXPECT_EQ(game.phase(), Aviator_Socket::Crashed);
    rig.clock.advance(1);
    EXPECT_EQ(game.phase(), Aviator_Socket::Waiting);
    // The tick of 3 that was left off the screen in flight shows after the reset.
    EXPECT_EQ(game.countdown(), QStringLiteral("3"));
    EXPECT_TRUE(game.yLabels().isEmpty());
    EXPECT_TRUE(rig.waitForPosts(QStringLiteral("api/User/aviator_myHistory"), 1));
    EXPECT_TRUE(rig.waitForPosts(QStringLiteral("api//User/aviatorHistory"), 1));
}

TEST(Aviator, OnlyAGameWithSecondsStartsAFlightAndItEndsAnyReset)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    // None of these gives a usable duration: a bare string, an object without sec, zero seconds,
    // and text that reads as infinity.
    for (const QJsonValue &payload : {QJsonValue(QStringLiteral("Game")),
             QJsonValue(QJsonObject{{QStringLiteral("time"), 2}}), QJsonValue(AviatorRig::flight(3, 0)),
             QJsonValue(QJsonObject{{QStringLiteral("time"), 2}, {QStringLiteral("game_id"), 1},
                 {QStringLiteral("sec"), QStringLiteral("inf")}})}) {
        game.onGame(payload);
        EXPECT_EQ(game.phase(), Aviator_Socket::Waiting);
    }
    QJsonObject text = AviatorRig::flight(3, 4);
    // Seconds sent as text count like a number.
    text.insert(QStringLiteral("sec"), QStringLiteral("4"));
    game.onGame(text);
    EXPECT_EQ(game.phase(), Aviator_Socket::Flying);
    rig.clock.advance(4000);
    ASSERT_EQ(game.phase(), Aviator_Socket::Crashed);
    // The next take-off comes during the pause: it flies at once, from 1.00x.
    rig.clock.advance(1000);
    // The first crash's pause has 1300 ms left. If take-off did not end it, it would reset the
    // screen in the middle of this 5 s flight.
    game.onGame(AviatorRig::flight(1.5, 5));
    EXPECT_EQ(game.phase(), Aviator_Socket::Flying);
    EXPECT_EQ(game.amount(), QStringLiteral("1.00x"));
    rig.clock.advance(1300); // the old pause would have ended here
    EXPECT_EQ(game.phase(), Aviator_Socket::Flying);
}

// A server that floods take-offs and crashes: each flight and pause waits on
// the one timer, the crash points are asked for a few calls at a time, and
// the last crash still resets the screen after its pause.
TEST(Aviator, AFloodOfFlightsWaitsOnOneTimerAndAsksForCrashPointsAFewAtATime)
{
    AviatorRig rig;
    Aviator_Socket &game = *rig.game;
    const QString history = QStringLiteral("api//User/aviatorHistory");
    // Timers already pending are counted first, so that the limit is one more than the rig had
    // before the flood.
    const int idle = rig.clock.pending();
    for (int i = 0; i < 1000; ++i)
        game.onGame(AviatorRig::flight(1.5, 86400));
    EXPECT_LE(rig.clock.pending(), idle + 1);
    for (int i = 0; i < 500; ++i) {
        game.onGame(AviatorRig::flight(1.5, 10));
        game.onGame(AviatorRig::flight(1.5, 0));
    }
    EXPECT_LE(rig.clock.pending(), idle + 1);
    EXPECT_EQ(game.phase(), Aviator_Socket::Crashed);
    // The condition never holds, which makes this a plain wait of 500 ms in real time for the
    // requests to go out.
    rig.waitFor([] { return false; }, 500);
    // The 500 crashes come down to this many requests.
    EXPECT_EQ(rig.server.posts(history).size(), FetchLimit::MostAtOnce + 1);
    rig.clock.advance(2300); // the pause that shows the explosion
    EXPECT_EQ(game.phase(), Aviator_Socket::Waiting);
}
