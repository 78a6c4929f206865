/*
 * Runs real socket clients against a development server started by each test. Accounts are signed
 * up first, a RoomDevice connects as one of them, and signal spies record what the service
 * reports. Everything arrives through the event loop, so each step waits with qWaitFor before the
 * next one relies on it. Besides the ordinary path, the tests cut links on purpose and check that
 * seats, events and departures are reported once.
 */
#include "DevServer.h"
#include "LudoTable.h"
#include "Random.h"
#include "SocketRoomService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

// The room service against the development server's relay, on loopback.
using namespace ludo;

namespace {

using ludotable::Account;
using ludotable::signUp;

// One client with a clock and random source of its own. The service is handed both, so they are
// declared before it: members are built in that order and destroyed in reverse.
struct RoomDevice
{
    RoomDevice(const DevServer &server, const Account &account, const QString &name)
        : service(QUrl(server.socketBase()), clock, random)
    {
        // Connecting starts in the constructor, before a test can attach its spies. The tests
        // therefore count on the outcome being signalled later, from the event loop.
        service.connectAs(account.id, name, account.token, QStringLiteral("1.4"));
    }
    SystemClock clock;
    Random random{7};
    SocketRoomService service;
};

} // namespace

TEST(LudoRoomService, PlaysARoomThroughTheRelay)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    const Account first = signUp(server, QStringLiteral("Asha"), QStringLiteral("9100000001"));
    const Account second = signUp(server, QStringLiteral("Asha"), QStringLiteral("9100000002"));
    ASSERT_FALSE(first.token.isEmpty() || second.token.isEmpty());

    RoomDevice a(server, first, QStringLiteral("Asha"));
    RoomDevice b(server, second, QStringLiteral("Asha"));
    QSignalSpy aReady(&a.service, &RoomService::connectedToMaster);
    QSignalSpy bReady(&b.service, &RoomService::connectedToMaster);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aReady.size() == 1 && bReady.size() == 1; }, 5000));

    QSignalSpy created(&a.service, &RoomService::roomCreated);
    a.service.createRoom({QStringLiteral("ROOM7"), 4, {{QStringLiteral("pc"), 500}}, {QStringLiteral("pc")}});
    a.service.raise(50, wire::Content::of(QStringLiteral("6;0"))); // not in a room yet: nothing is sent
    EXPECT_EQ(created.size(), 0);                                  // never inside the call
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.inRoom(); }, 5000));
    EXPECT_EQ(created.size(), 1);
    EXPECT_TRUE(a.service.isMaster());

    // The name is still taken by the first device's room, so the second create must fail while
    // that room stays open for the join below.
    QSignalSpy refused(&b.service, &RoomService::createFailed);
    b.service.createRoom({QStringLiteral("ROOM7"), 2, {}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 1; }, 5000));

    QSignalSpy entered(&a.service, &RoomService::playerEntered);
    b.service.joinRoom(QStringLiteral("ROOM7"));
    // Both sides are awaited, since the joiner can know it is in before the other device has heard
    // of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.service.inRoom() && entered.size() == 1; }, 5000));
    // The joiner passed only a name, so the stake of 500 must have come from the room itself.
    EXPECT_EQ(b.service.room().props.value(QStringLiteral("pc")).toInt(), 500);
    EXPECT_FALSE(b.service.isMaster());
    const RoomPlayer joiner = entered.first().first().value<RoomPlayer>();
    EXPECT_EQ(joiner.nickname, QStringLiteral("Asha"));
    EXPECT_EQ(joiner.userId, second.id);
    EXPECT_NE(joiner.actor, a.service.room().actor); // equal names, two actors

    QSignalSpy events(&a.service, &RoomService::eventReceived);
    b.service.raise(50, wire::Content::of(QStringLiteral("6;1")));
    b.service.raise(172, wire::Content::integer(1));
    b.service.raise(171, wire::Content::none());
    // Each received event carries the code, the content and the sender's actor, in that order. The
    // three raises cover text, a number and no content.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 3; }, 5000));
    EXPECT_EQ(events.at(0).at(1).value<wire::Content>(), wire::Content::of(QStringLiteral("6;1")));
    EXPECT_EQ(events.at(1).at(1).value<wire::Content>(), wire::Content::integer(1));
    EXPECT_EQ(events.at(2).at(0).toInt(), 171);
    for (const QList<QVariant> &event : events)
        EXPECT_EQ(event.at(2).toInt(), joiner.actor);

    // A lost link heals: both come back to their seats and see only what they missed.
    QSignalSpy aLost(&a.service, &RoomService::disconnected);
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{{QStringLiteral("namespace"), QStringLiteral("/ludo_rooms")},
            {QStringLiteral("kind"), QStringLiteral("drop")}});
    // The loss has to be seen first. Otherwise the wait for isConnected below could succeed at
    // once on the old link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return aLost.size() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.isConnected() && b.service.isConnected(); }, 10000));
    b.service.raise(176, wire::Content::of(QStringLiteral("4;Asha")));
    // Three events came before the drop, so a count of four means the new one arrived and the old
    // ones weren't delivered again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 4; }, 5000));
    EXPECT_EQ(events.at(3).at(0).toInt(), 176);
    EXPECT_TRUE(a.service.inRoom() && b.service.inRoom());
    // A repeat could still be on its way, so the loop runs a little longer before the count is
    // checked again.
    QTest::qWait(300);
    EXPECT_EQ(events.size(), 4); // nothing twice

    QSignalSpy master(&b.service, &RoomService::masterChanged);
    QSignalSpy left(&b.service, &RoomService::playerLeft);
    QSignalSpy aLeft(&a.service, &RoomService::roomLeft);
    a.service.leaveRoom();
    // One departure gives three notices: the leaver's own roomLeft, and for the player who stays
    // both playerLeft and masterChanged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return master.size() == 1 && left.size() == 1 && aLeft.size() == 1; }, 5000));
    EXPECT_TRUE(b.service.isMaster());
    // One report came from the first connection and one from leaving, so the link that healed in
    // between added none.
    EXPECT_EQ(aReady.size(), 2); // leaving reports the master connection again
}

TEST(LudoRoomService, AWrongSessionIsRefused)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RoomDevice stranger(server, {QStringLiteral("1"), QStringLiteral("0123")}, QStringLiteral("x"));
    QSignalSpy lost(&stranger.service, &RoomService::disconnected);
    QSignalSpy ready(&stranger.service, &RoomService::connectedToMaster);
    // At least one loss is enough, as the service may report more than one; what matters is that
    // it never reports being ready.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.size() >= 1; }, 5000));
    EXPECT_EQ(ready.size(), 0);
    EXPECT_FALSE(stranger.service.isConnected());
}

// A player who goes while this device's link is down is no longer in the room
// it comes back to: the room reports that player gone all the same.
TEST(LudoRoomService, APlayerWhoLeftWhileTheLinkWasDownIsReportedGone)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RoomDevice a(server, signUp(server, QStringLiteral("Asha"), QStringLiteral("9100000011")), QStringLiteral("Asha"));
    // Held by pointer so that this client can be destroyed in the middle of the test.
    auto c = std::make_unique<RoomDevice>(
        server, signUp(server, QStringLiteral("Chitra"), QStringLiteral("9100000012")), QStringLiteral("Chitra"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.isConnected() && c->service.isConnected(); }, 5000));
    a.service.createRoom({QStringLiteral("ROOM9"), 4, {}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.inRoom(); }, 5000));
    c->service.joinRoom(QStringLiteral("ROOM9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.room().players.size() == 2; }, 5000));
    // Noted now, because the client is gone by the time the departure is checked.
    const int gone = c->service.room().actor;

    // Chitra's link goes for good; the relay holds her seat two seconds (at
    // five times speed), and Asha's link is down when it lets the seat go.
    QSignalSpy left(&a.service, &RoomService::playerLeft);
    QSignalSpy lost(&a.service, &RoomService::disconnected);
    // The raised speed must be in force when the link goes, since it shortens the hold on the
    // seat. It is set back to 1 before the other link is dropped.
    server.control(QStringLiteral("speed"), QJsonObject{{QStringLiteral("factor"), 5}});
    c.reset();
    QTest::qWait(150);
    server.control(QStringLiteral("speed"), QJsonObject{{QStringLiteral("factor"), 1}});
    // 150 and 1600 ms make 1750, just short of the two seconds, so the drop comes shortly before
    // the seat is let go.
    QTest::qWait(1600);
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{{QStringLiteral("namespace"), QStringLiteral("/ludo_rooms")},
            {QStringLiteral("kind"), QStringLiteral("drop")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.size() == 1; }, 5000));
    // Had the departure been reported before the drop, the rest would prove nothing about a player
    // lost while offline.
    ASSERT_TRUE(left.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.service.isConnected() && a.service.inRoom(); }, 10000));
    // No playerLeft could reach the device while it was offline, so this notice has to follow from
    // the room it finds on its return.
    ASSERT_TRUE(QTest::qWaitFor([&] { return left.size() == 1; }, 3000));
    EXPECT_EQ(left.first().first().value<RoomPlayer>().actor, gone);
    EXPECT_EQ(a.service.room().players.size(), 1);
    QTest::qWait(300);
    EXPECT_EQ(left.size(), 1);
}
