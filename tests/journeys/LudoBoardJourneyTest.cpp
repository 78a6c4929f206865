#include "Client.h"
#include "GameGUIController.h"
#include "LudoPlayers.h"
#include "LudoTable.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

// The board against a second player in the same room, whose device is the
// test: its events are written by hand, forged ones included.
using namespace ludo;

namespace {

GameGUIController *board(UiDriver &app)
{
    return qobject_cast<GameGUIController *>(app.client().scenes().manager());
}

// Plays the own turns: rolls, and takes the first glowing pawn.
bool playUntil(UiDriver &app, const std::function<bool()> &done, int ms)
{
    return app.waitFor(
        [&] {
            if (done())
                return true;
            if (board(app)->dice().value(QStringLiteral("canRoll")).toBool())
                app.tap(QStringLiteral("Roll dice"));
            for (int pawn = 1; pawn <= 4; ++pawn) {
                const QQuickItem *item = app.find(QStringLiteral("Pawn %1").arg(pawn));
                if (item && item->isEnabled()) {
                    app.tap(QStringLiteral("Pawn %1").arg(pawn));
                    break;
                }
            }
            return false;
        },
        ms);
}

UiDriver::Options withDevice(Device &device)
{
    UiDriver::Options options;
    options.device = &device;
    return options;
}

// The signed-in app and a second player in a two-seat room, both boards up.
struct Duel
{
    DevServer server;
    RecordingDevice device;
    UiDriver app{server, withDevice(device)};
    std::unique_ptr<ludotable::Peer> peer;
    std::unique_ptr<QSignalSpy> heard; // what the other player hears from this board
    GameGUIController *game = nullptr;
    int mine = 0;
    int theirs = 1;

    bool open(const QString &room)
    {
        if (!server.running() || !app.signIn(server))
            return false;
        const ludotable::Account account =
            ludotable::signUp(server, QStringLiteral("Isha"), QStringLiteral("9100000021"));
        peer = std::make_unique<ludotable::Peer>(server, account, QStringLiteral("Isha"));
        if (!peer->waitConnected() || !ludotable::enterRoom(app, room, true, 2) || !peer->join(room)
            || !app.waitFor([&] { return app.client().ludo().rooms().room().players.size() == 2; }))
            return false;
        // The other board is up before this one: its ready is held for the board.
        peer->raise(wire::BoardReady, wire::Content::integer(0));
        heard = std::make_unique<QSignalSpy>(&peer->rooms(), &RoomService::eventReceived);
        if (!ludotable::openBoard(app, ludotable::Table{}))
            return false;
        game = board(app);
        if (!game || !app.waitFor([&] { return !game->waiting(); }) || game->match()->seatCount() != 2)
            return false;
        mine = game->match()->myIndex();
        theirs = 1 - mine;
        return true;
    }
};

} // namespace

TEST(LudoBoardJourney, ATwoPlayerBoardTalksMovesAndEndsWhenTheOtherLeaves)
{
    Duel duel;
    ASSERT_TRUE(duel.open(QStringLiteral("journey-duel")));
    UiDriver &app = duel.app;
    ludotable::Peer &peer = *duel.peer;
    const QSignalSpy &heard = *duel.heard;
    GameGUIController *game = duel.game;
    const int mine = duel.mine;
    const int theirs = duel.theirs;
    // The room's owner announces its board as well as its readiness.
    ASSERT_TRUE(app.waitFor([&] {
        bool ready = false;
        bool owner = false;
        for (const QList<QVariant> &event : heard) {
            ready = ready || event.at(0).toInt() == wire::BoardReady;
            owner = owner
                || (event.at(0).toInt() == wire::OwnerStarted
                    && event.at(1).value<wire::Content>() == wire::Content::none());
        }
        return ready && owner;
    }));
    const Match &match = *game->match();
    EXPECT_EQ(game->firstPrize(), QStringLiteral("100"));
    EXPECT_TRUE(game->secondPrize().isEmpty());
    // The share carries the store link after the text.
    ASSERT_TRUE(app.tap(QStringLiteral("Share")));
    EXPECT_TRUE(duel.device.calls.contains(
        QStringLiteral("share:Play Ludo Kelvara ") + app.client().config().settings().BaseUrl.toString()))
        << duel.device.calls.join(QLatin1Char(' ')).toStdString();

    // Once their seat is to move, a move of the own seat forged by the other
    // player is dropped and their own turn is replayed.
    ASSERT_TRUE(playUntil(
        app, [&] { return match.current() == theirs; }, 30000));
    peer.raise(wire::Moved, wire::Content::numbers({0, mine, 6}));
    peer.raise(wire::Rolled, wire::Content::numbers({6, theirs}));
    peer.raise(wire::Moved, wire::Content::numbers({2, theirs, 6}));
    peer.raise(wire::Rolled, wire::Content::numbers({4, theirs}));
    peer.raise(wire::Moved, wire::Content::numbers({2, theirs, 4}));
    peer.raise(wire::TurnEnded, wire::Content::integer(theirs));
    ASSERT_TRUE(playUntil(
        app, [&] { return match.board().seat(theirs).pawns.at(2).position == 4; }, 30000));
    for (int pawn = 1; pawn < PawnsPerSeat; ++pawn)
        EXPECT_EQ(match.board().seat(theirs).pawns.at(size_t(pawn)).position, pawn == 2 ? 4 : InBase);

    // A phrase arrives in the sender's bubble; an emoji goes out with the own name.
    QSignalSpy bubbles(game, &GameGUIController::bubble);
    peer.raise(wire::ChatText, wire::Content::of(QStringLiteral("Play Fast;Isha")));
    ASSERT_TRUE(app.waitFor([&] { return bubbles.size() >= 1; }));
    EXPECT_EQ(bubbles.last().at(0).toInt(), theirs);
    EXPECT_EQ(bubbles.last().at(1).toString(), QStringLiteral("Play Fast"));
    app.tap(QStringLiteral("Chat"));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Emoji 3")));
    app.tap(QStringLiteral("Emoji 3"));
    const QString own = app.client().config().GetName();
    ASSERT_TRUE(app.waitFor([&] {
        for (const QList<QVariant> &event : heard)
            if (event.at(0).toInt() == wire::ChatEmoji)
                return event.at(1).value<wire::Content>() == wire::Content::of(QStringLiteral("2;") + own);
        return false;
    }));
    EXPECT_FALSE(game->chatShown());

    // The other player leaves: its pawns go home, this player wins, and the
    // finish window leads back to the home screen.
    peer.rooms().leaveRoom();
    ASSERT_TRUE(playUntil(
        app, [&] { return game->finish().value(QStringLiteral("shown")).toBool(); }, 30000));
    EXPECT_EQ(match.board().seat(theirs).pawns.at(2).position, InBase);
    const QVariantMap gone = game->seats().at(theirs).toMap();
    EXPECT_TRUE(gone.value(QStringLiteral("left")).toBool());
    EXPECT_TRUE(gone.value(QStringLiteral("name")).toString().isEmpty()); // the leaver's name is cleared
    EXPECT_EQ(match.finishOrder(), QList<int>{mine});
    app.settle(600); // the window has opened
    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 10000));
    EXPECT_FALSE(app.client().ludo().rooms().inRoom());
    // The count of games starts at one: the first game played makes it two.
    EXPECT_EQ(app.client().config().store().integer(QStringLiteral("GamesPlayed")), 2);
}

// Three sixes in a row: the third moves nothing and the turn passes, so a
// move the other device sends after its third six is dropped.
TEST(LudoBoardJourney, AMoveAfterAThirdSixIsDropped)
{
    Duel duel;
    ASSERT_TRUE(duel.open(QStringLiteral("journey-sixes")));
    const Match &match = *duel.game->match();
    const int theirs = duel.theirs;
    ASSERT_TRUE(playUntil(
        duel.app, [&] { return match.current() == theirs; }, 30000));
    for (int roll = 0; roll < 3; ++roll) {
        duel.peer->raise(wire::Rolled, wire::Content::numbers({6, theirs}));
        duel.peer->raise(wire::Moved, wire::Content::numbers({0, theirs, 6}));
    }
    duel.peer->raise(wire::TurnEnded, wire::Content::integer(theirs));
    const Pawn &pawn = match.board().seat(theirs).pawns.at(0);
    // Their pawn has left its base and the turn is back here: their turn is over.
    ASSERT_TRUE(playUntil(
        duel.app, [&] { return pawn.position != InBase && match.current() == duel.mine; }, 30000));
    EXPECT_EQ(pawn.position, 6); // out on the first six, six cells on with the second, no further
    for (int other = 1; other < PawnsPerSeat; ++other)
        EXPECT_EQ(match.board().seat(theirs).pawns.at(size_t(other)).position, InBase);
}

// The leave goes to the operator first; only once it is through is the
// profile refreshed and the home shown. A leave that fails keeps the board.
TEST(LudoBoardJourney, LeavingTellsTheOperatorBeforeTheBalanceIsRead)
{
    Duel duel;
    ASSERT_TRUE(duel.open(QStringLiteral("journey-leave")));
    UiDriver &app = duel.app;
    DevServer &server = duel.server;
    const QString leavePath = QStringLiteral("/api/Ludo/leave_table_kelvara");
    const QString profilePath = QStringLiteral("/api/User/profile");
    server.control(QStringLiteral("clear"), QJsonObject{});
    server.control(QStringLiteral("fault"),
        QJsonObject{{QStringLiteral("path"), leavePath}, {QStringLiteral("kind"), QStringLiteral("cut")}});
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(leavePath).size() == 1 && !duel.game->leaving(); }));
    EXPECT_EQ(app.client().scenes().current(), QStringLiteral("GameScene"));
    EXPECT_TRUE(server.posts(profilePath).isEmpty());

    server.control(QStringLiteral("clear"), QJsonObject{});
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 10000));
    QStringList order;
    QString version;
    for (const DevServer::Request &request : server.requests()) {
        if (request.base != QLatin1String("api"))
            continue;
        if (request.path == leavePath) {
            order << QStringLiteral("leave");
            EXPECT_EQ(request.fields.value(1), qMakePair(QStringLiteral("room_code"), QStringLiteral("journey-leave")));
        } else if (request.path == profilePath) {
            order << QStringLiteral("profile");
            if (version.isNull())
                version = request.fields.value(1).second;
        }
    }
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.mid(0, 2), (QStringList{QStringLiteral("leave"), QStringLiteral("profile")}));
    EXPECT_EQ(version, QStringLiteral("1"));
}

// The other player rolls and leaves before the dice has settled: the own
// player wins, and the dice comes to rest under the finish window.
TEST(LudoBoardJourney, TheOtherLeavingWhileItsDiceRollsEndsTheMatchWithTheDiceAtRest)
{
    Duel duel;
    ASSERT_TRUE(duel.open(QStringLiteral("journey-roll-leave")));
    const Match &match = *duel.game->match();
    ASSERT_TRUE(playUntil(
        duel.app, [&] { return match.current() == duel.theirs; }, 30000));
    duel.peer->raise(wire::Rolled, wire::Content::numbers({6, duel.theirs}));
    duel.peer->rooms().leaveRoom();
    ASSERT_TRUE(duel.app.waitFor([&] { return match.over(); }, 5000));
    EXPECT_EQ(match.finishOrder(), QList<int>{duel.mine});
    duel.app.settle(600);
    EXPECT_FALSE(duel.game->dice().value(QStringLiteral("rolling")).toBool());
    EXPECT_FALSE(duel.game->dice().value(QStringLiteral("canRoll")).toBool());
}

// The other device passes its turn again, once during the own turn and once
// while its last walk still plays here: nothing changes, its seat still gets
// its next turn, this device passes once a turn, and the two boards end the
// same cell by cell.
TEST(LudoBoardJourney, AStalePassOfTheOtherSeatChangesNothing)
{
    const struct
    {
        const char *room;
        bool duringWalk; // else in the own turn
    } cases[] = {{"journey-stale-own", false}, {"journey-stale-walk", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        Duel duel;
        ASSERT_TRUE(duel.open(QString::fromLatin1(c.room)));
        UiDriver &app = duel.app;
        const Match &match = *duel.game->match();
        const int mine = duel.mine;
        const int theirs = duel.theirs;
        ludotable::PeerBoard other(*duel.peer, match);
        // Their first turn brings a pawn out and walks it five cells.
        other.script({{6, 5}, {6, 2}});
        const auto repeat = [&] { duel.peer->raise(wire::TurnEnded, wire::Content::integer(theirs)); };
        if (c.duringWalk)
            other.played = [&](int turn) {
                if (turn == 0)
                    repeat();
            };
        const auto ownTurn = [&] {
            return match.current() == mine && duel.game->dice().value(QStringLiteral("canRoll")).toBool();
        };
        ASSERT_TRUE(playUntil(
            app, [&] { return other.turnsLeft() == 1 && ownTurn(); }, 30000));
        if (!c.duringWalk) {
            repeat();
            app.settle(500);
            EXPECT_TRUE(ownTurn());
        }

        EXPECT_TRUE(playUntil(
            app, [&] { return other.turnsLeft() == 0 && other.match().current() == mine && ownTurn(); }, 30000))
            << "here seat " << match.current() << " is to move, there seat " << other.match().current() << " with "
            << other.turnsLeft() << " turns unplayed";
        EXPECT_EQ(ludoplayers::positions(match), ludoplayers::positions(other.match()));
        EXPECT_EQ(other.refused(app.client().ludo().rooms().room().actor), 0); // nothing sent out of turn
        EXPECT_NE(match.board().pawn({theirs, 0}).position, InBase);
    }
}
