#include "RawWebSocketPeer.h"
#include "SocketRig.h"

#include <QJsonArray>

#include <gtest/gtest.h>

// The socket client when the server misbehaves: frames outside the protocol,
// a quiet or frozen server, a server that restarts.
namespace {

const QString table = QStringLiteral("/table");
const QStringList heartbeat = {
    QStringLiteral("--ping-interval"), QStringLiteral("100"), QStringLiteral("--ping-timeout"), QStringLiteral("100")};

// A connected namespace on a server that pings every 100 ms and waits 100 ms
// for the pong; in real time, with quick retries.
class SocketIoHeartbeat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SocketOptions options;
        options.reconnectionDelay = 50;
        options.reconnectionDelayMax = 100;
        ASSERT_TRUE(rig.start(clock, options));
        space = rig.manager->socket(table);
        watch = std::make_unique<SocketWatch>(space, QStringList{QStringLiteral("echo")});
        ASSERT_TRUE(waitFor([&] { return watch->saw(QStringLiteral("connected")); }));
    }

    SystemClock clock;
    SocketRig rig{heartbeat};
    SocketNamespace *space = nullptr;
    std::unique_ptr<SocketWatch> watch;
};

} // namespace

TEST(SocketIoFaults, FramesOutsideTheProtocolAreSkipped)
{
    const QStringList frames = {
        QStringLiteral("hello"),             // no packet at all
        QString(),                           // empty frame
        QStringLiteral("9"),                 // unknown frame type
        QStringLiteral("47"),                // unknown packet type
        QStringLiteral(R"(42["x",)"),        // cut short
        QStringLiteral(R"(42["x"})"),        // broken JSON
        QStringLiteral(R"(42["x",1]1)"),     // trailing bytes
        QStringLiteral(R"(42["x"],["y"])"),  // two values
        QStringLiteral(R"(42{"x":1})"),      // event that is no list
        QStringLiteral("42[]"),              // event without a name
        QStringLiteral(R"(42[7,"x"])"),      // name that is no text
        QStringLiteral(R"(42["y","fine"])"), // a good one among them
        // a binary event, then its attachment
        QStringLiteral(R"(451-["x",{"_placeholder":true,"num":0}])"), QStringLiteral("binary:some bytes"),
        QStringLiteral(R"(42/table,["x",1])"), // namespace not joined
        QStringLiteral(R"(0{"sid":"again"})"), // second open packet
        QStringLiteral("40"),                  // connect reply without sid
    };
    SystemClock clock;
    SocketRig rig({QStringLiteral("--raw")});
    ASSERT_TRUE(rig.start(clock));
    SocketNamespace *space = rig.manager->socket(QStringLiteral("/"));
    SocketWatch watch(space, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("done")});
    space->emitEvent(QStringLiteral("send"), QJsonArray::fromStringList(frames));
    ASSERT_TRUE(waitFor([&] { return watch.saw(QStringLiteral("done: ")); }));
    EXPECT_EQ(
        watch.log, QStringList({QStringLiteral("connected"), QStringLiteral("y: fine"), QStringLiteral("done: ")}));
    EXPECT_TRUE(space->isConnected());
}

TEST_F(SocketIoHeartbeat, PongsKeepAQuietConnectionPastThePingTimeout)
{
    QTest::qWait(1000); // five ping rounds; each side gives up after 200 ms without one
    space->emitEvent(QStringLiteral("echo"), QStringLiteral("awake"));
    ASSERT_TRUE(waitFor([&] { return watch->saw(QStringLiteral("echo: awake")); }));
    EXPECT_EQ(watch->log, QStringList({QStringLiteral("connected"), QStringLiteral("echo: awake")}));
}

TEST_F(SocketIoHeartbeat, AFrozenServerIsNoticedByItsMissingPings)
{
    const QString firstSid = space->sid();
    rig.peer.freeze();
    const bool noticed = waitFor([&] { return watch->saw(QStringLiteral("disconnected")); }, 2000);
    rig.peer.thaw();
    ASSERT_TRUE(noticed);
    ASSERT_TRUE(waitFor([&] { return watch->seen(QStringLiteral("connected")) == 2; }));
    EXPECT_NE(space->sid(), firstSid);
}

TEST(SocketIoFaults, AfterAServerRestartEveryNamespaceJoinsAgainOnTheClock)
{
    ManualClock clock;
    SocketRig rig;
    ASSERT_TRUE(rig.start(clock));
    SocketNamespace *main = rig.manager->socket(QStringLiteral("/"));
    SocketNamespace *other = rig.manager->socket(table);
    SocketWatch mainWatch(main);
    SocketWatch otherWatch(other, {QStringLiteral("echo")});
    const auto both = [&](const QString &line, qsizetype times) {
        return waitFor([&] { return mainWatch.seen(line) == times && otherWatch.seen(line) == times; });
    };
    ASSERT_TRUE(both(QStringLiteral("connected"), 1));
    const QString firstSid = other->sid();
    clock.advance(5000); // a link that lived: the back-off starts again from 1 s

    rig.peer.kill();
    ASSERT_TRUE(both(QStringLiteral("disconnected"), 1));
    clock.advance(1500); // the first retry comes after 1 s ± 50 %, and finds no server
    ASSERT_TRUE(waitFor([&] { return mainWatch.log.size() == 3 && otherWatch.log.size() == 3; }));
    EXPECT_TRUE(mainWatch.log.last().startsWith(u"error: "));

    ASSERT_TRUE(rig.peer.start(rig.peer.port()));
    QTest::qWait(200);
    EXPECT_EQ(otherWatch.seen(QStringLiteral("connected")), 1) << "retried without the clock";
    clock.advance(3000); // the second after 2 s ± 50 %
    ASSERT_TRUE(both(QStringLiteral("connected"), 2));
    EXPECT_NE(other->sid(), firstSid);
    other->emitEvent(QStringLiteral("echo"), QStringLiteral("back"));
    EXPECT_TRUE(waitFor([&] { return otherWatch.saw(QStringLiteral("echo: back")); }));
}

TEST(SocketIoFaults, AServerThatNeverOpensTimesOutAndIsTriedAgain)
{
    ManualClock clock;
    SocketRig rig({QStringLiteral("--mute")});
    ASSERT_TRUE(rig.start(clock));
    SocketWatch watch(rig.manager->socket(table));
    QTest::qWait(200); // the WebSocket opens; the open packet never comes
    clock.advance(19999);
    EXPECT_EQ(watch.log, QStringList());
    clock.advance(1);
    EXPECT_EQ(watch.log, QStringList{QStringLiteral("error: timeout")});
    clock.advance(1500);
    QTest::qWait(200);
    clock.advance(20000);
    EXPECT_EQ(watch.log.size(), 2) << "not tried again";
}

// Taken as they stand, the first would lose the link after a second and the
// second would leave the watchdog unarmed.
TEST(SocketIoFaults, AHeartbeatNoServerMeansMakesTheOpenPacketMalformed)
{
    const QByteArray opens[] = {
        R"(0{"sid":"s1","upgrades":[],"pingInterval":4294967296,"pingTimeout":1000})",
        R"(0{"sid":"s1","upgrades":[],"pingInterval":2147483647,"pingTimeout":2147483647})",
    };
    for (const QByteArray &open : opens) {
        SCOPED_TRACE(open.constData());
        RawWebSocketPeer server;
        SystemClock clock;
        Random random(1);
        SocketManager manager(server.base(), clock, random);
        SocketWatch watch(manager.socket(QStringLiteral("/")));
        ASSERT_TRUE(waitFor([&] { return server.peer && server.request.contains("\r\n\r\n"); }));
        server.peer->write(frame(0x1, open));
        waitFor([&] { return !watch.log.isEmpty(); }, 1500);
        EXPECT_EQ(watch.log, QStringList{QStringLiteral("error: malformed open packet")});
    }
}

// Events the server never reads end the connection once they pass the bound
// of the link's output, and the manager connects again as after any loss.
TEST(SocketIoFaults, AServerThatReadsNothingLosesTheConnection)
{
    RawWebSocketPeer server;
    ManualClock clock;
    Random random(1);
    SocketManager manager(server.base(), clock, random);
    SocketNamespace *space = manager.socket(QStringLiteral("/"));
    SocketWatch watch(space);
    ASSERT_TRUE(waitFor([&] { return server.peer && server.request.contains("\r\n\r\n"); }));
    server.peer->write(frame(0x1, R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})"));
    ASSERT_TRUE(waitFor([&] { return server.received.size() > 0; })); // the namespace asks to join
    server.peer->write(frame(0x1, R"(40{"sid":"n1"})"));
    ASSERT_TRUE(waitFor([&] { return watch.saw(QStringLiteral("connected")); }));
    server.stopReading();
    const QString bet(64 * 1024, u'b');
    for (int i = 0; i < 1024 && space->isConnected(); ++i) {
        space->emitEvent(QStringLiteral("place-bet"), bet);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitFor([&] { return watch.saw(QStringLiteral("disconnected")); }));
    clock.advance(1500); // the first retry, after 1 s ± 50 %
    EXPECT_TRUE(waitFor([&] { return server.connections == 2; }));
}

// A server that opens each link with a heartbeat of a millisecond loses it at
// the next step of the clock. Such a link counts as a failed attempt, so the
// retries back off as for a refused connection (1 s doubling to 5 s, each
// ±50 %) instead of coming every second for ever; a link that lived past its
// first five seconds starts the back-off again.
TEST(SocketIoFaults, ALinkLostAsSoonAsItOpensBacksOffAsARefusedOne)
{
    const QByteArray quick = frame(0x1, R"(0{"sid":"s1","upgrades":[],"pingInterval":1,"pingTimeout":1})");
    const QByteArray usual = frame(0x1, R"(0{"sid":"s2","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    RawWebSocketPeer server;
    server.greeting = quick;
    ManualClock clock;
    Random random(1);
    SocketManager manager(server.base(), clock, random);
    manager.socket(QStringLiteral("/"));
    // The earliest and latest retry after each loss in a row.
    const QList<QPair<qint64, qint64>> backOff = {{500, 1500}, {1000, 3000}, {2000, 5000}, {2500, 5000}, {2500, 5000}};
    for (qsizetype loss = 0; loss < backOff.size(); ++loss) {
        SCOPED_TRACE(loss + 1);
        ASSERT_TRUE(waitFor([&] { return manager.isOpen(); }));
        const int links = server.connections;
        clock.advance(3);
        ASSERT_FALSE(manager.isOpen()) << "no ping came in 2 ms";
        if (loss + 1 == backOff.size())
            server.greeting = usual;
        const auto [earliest, latest] = backOff[loss];
        clock.advance(earliest - 1);
        waitFor([] { return false; }, 100);
        EXPECT_EQ(server.connections, links) << "tried again before " << earliest << " ms";
        clock.advance(latest - earliest + 1);
        ASSERT_TRUE(waitFor([&] { return server.connections == links + 1; })) << "not tried by " << latest << " ms";
    }
    ASSERT_TRUE(waitFor([&] { return manager.isOpen(); }));
    clock.advance(5000);
    ASSERT_TRUE(manager.isOpen());
    server.peer->abort();
    ASSERT_TRUE(waitFor([&] { return !manager.isOpen(); }));
    clock.advance(1500);
    EXPECT_TRUE(waitFor([&] { return server.connections == 7; })) << "a link that lived does not start again at 1 s";
}
