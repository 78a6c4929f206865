#include "LudoPlayers.h"
#include "LudoTable.h"

#include <QElapsedTimer>
#include <QJSValue>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <memory>

// The board in a room of four: the app and three other players whose
// devices are the test, their events written by hand and sent through the
// relay. Seats by name: Aarav 0, the app 1, Esha 2, Farid 3.
using namespace ludo;
using ludoplayers::board;

namespace {

const QString WinPath = QStringLiteral("/api/Ludo/make_winner_kelvara");

struct Step
{
    int code;
    wire::Content content;
};
Step rolled(int seat, int value)
{
    return {wire::Rolled, wire::Content::numbers({value, seat})};
}
Step moved(int seat, int pawn, int steps)
{
    return {wire::Moved, wire::Content::numbers({pawn, seat, steps})};
}
Step passed(int seat)
{
    return {wire::TurnEnded, wire::Content::integer(seat)};
}

struct Four
{
    DevServer server;
    UiDriver app{server};
    std::vector<std::unique_ptr<ludotable::Peer>> peers; // Aarav, Esha, Farid
    std::vector<std::unique_ptr<QSignalSpy>> heard;      // what each of them hears
    GameGUIController *game = nullptr;

    // The first `ready` of them have their boards up before the app's. With
    // fewer than three of them, bots (each `botDelay` s in thought) take the
    // last seats.
    bool open(const QString &room, ModeKind mode, int ready = 3, int others = 3, double botDelay = 0.3)
    {
        if (!server.running() || !app.signIn(server) || !ludotable::enterRoom(app, room, true, 4))
            return false;
        const QStringList names =
            QStringList{QStringLiteral("Aarav"), QStringLiteral("Esha"), QStringLiteral("Farid")}.mid(0, others);
        for (int i = 0; i < names.size(); ++i) {
            const ludotable::Account account =
                ludotable::signUp(server, names.at(i), QStringLiteral("91000000%1").arg(41 + i));
            peers.push_back(std::make_unique<ludotable::Peer>(server, account, names.at(i)));
            if (!peers.back()->waitConnected() || !peers.back()->join(room))
                return false;
        }
        if (!app.waitFor([&] { return app.client().ludo().rooms().room().players.size() == 1 + others; }))
            return false;
        for (size_t i = 0; i < peers.size(); ++i) {
            heard.push_back(std::make_unique<QSignalSpy>(&peers.at(i)->rooms(), &RoomService::eventReceived));
            if (int(i) < ready)
                peers.at(i)->raise(wire::BoardReady, wire::Content::integer(0));
        }
        ludotable::Table table;
        table.mode = mode;
        table.type = GameType::FourPlayer;
        table.required = 4;
        table.botDelays = {botDelay};
        if (!ludotable::openBoard(app, table))
            return false;
        game = board(app);
        return game && (ready < others || app.waitFor([&] { return !game->waiting(); }))
            && game->match()->seatCount() == 4 && game->match()->myIndex() == 1 && seat(0) == 0
            && (others < 2 || seat(1) == 2) && (others < 3 || seat(2) == 3);
    }
    const Match &match() const { return *game->match(); }
    int seat(int peer) const { return game->match()->seatOfActor(peers.at(size_t(peer))->actor()); }
    // One peer's turn, all at once: the relay keeps the order.
    void play(int peer, const QList<Step> &steps)
    {
        for (const Step &step : steps)
            peers.at(size_t(peer))->raise(step.code, step.content);
    }
    // Plays the app's own turns until the turn is the seat's.
    bool turnOf(int seat, int ms = 60000)
    {
        return app.waitFor(
            [&] {
                if (match().current() == seat)
                    return true;
                ludoplayers::playOwnTurns({&app});
                return false;
            },
            ms);
    }
    QVariantMap seatView(int seat) const { return game->seats().at(seat).toMap(); }
    // Where the board draws a pawn, as a route position.
    int drawn(int seat, int pawn) const
    {
        for (const QVariant &entry : game->pawns()) {
            const QVariantMap map = entry.toMap();
            if (map.value(QStringLiteral("seat")).toInt() == seat && map.value(QStringLiteral("pawn")).toInt() == pawn)
                return map.value(QStringLiteral("position")).toInt();
        }
        return -2;
    }
    // The corners whose home lock the board draws.
    QList<int> lockedCorners() const
    {
        QList<QQuickItem *> items{app.window()->contentItem()};
        while (!items.isEmpty()) {
            const QQuickItem *item = items.takeFirst();
            items.append(item->childItems());
            QVariant value = item->property("lockedCorners");
            if (!value.isValid())
                continue;
            if (value.canConvert<QJSValue>())
                value = value.value<QJSValue>().toVariant();
            QList<int> corners;
            for (const QVariant &corner : value.toList())
                corners.append(corner.toInt());
            return corners;
        }
        return {-1};
    }
};

} // namespace

// Two players leave while another is to move, the third at its own turn:
// each seat is marked at once, its pawns go home, and the one left playing
// wins, is reported and gets the finish window.
TEST(LudoFourJourney, LeaversAtOthersTurnsAndTheirOwnLeaveTheOwnPlayerTheWinner)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-leavers"), ModeKind::Classic));
    const Match &match = four.match();
    four.play(0, {rolled(0, 1), passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    four.play(1, {rolled(2, 6), moved(2, 0, 6), rolled(2, 3), moved(2, 0, 3), passed(2)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 3; }, 15000));
    EXPECT_EQ(match.board().pawn({2, 0}).position, 3);
    four.play(2, {rolled(3, 2), passed(3)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 0; }, 15000));
    ASSERT_TRUE(four.app.waitFor([&] { return four.drawn(2, 0) == 3; }, 5000));

    // Esha leaves in Aarav's turn: the seat shows LEFT without its name and
    // the pawn that was out is back in its base, on the board as drawn.
    four.peers.at(1)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return four.seatView(2).value(QStringLiteral("left")).toBool(); }, 3000));
    EXPECT_TRUE(four.seatView(2).value(QStringLiteral("name")).toString().isEmpty());
    EXPECT_EQ(match.board().pawn({2, 0}).position, InBase);
    EXPECT_EQ(four.drawn(2, 0), InBase);
    EXPECT_EQ(match.current(), 0);
    EXPECT_EQ(match.activeCount(), 3);

    four.peers.at(2)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return four.seatView(3).value(QStringLiteral("left")).toBool(); }, 3000));
    EXPECT_EQ(match.activeCount(), 2);
    EXPECT_TRUE(four.server.posts(WinPath).isEmpty());

    // Aarav leaves at its own turn: the own player is the last one in.
    four.peers.at(0)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return ludoplayers::finishShown(four.app); }, 5000));
    EXPECT_TRUE(four.seatView(0).value(QStringLiteral("left")).toBool());
    EXPECT_EQ(match.finishOrder(), QList<int>{1});
    EXPECT_EQ(four.seatView(1).value(QStringLiteral("place")).toInt(), 1);
    EXPECT_EQ(four.server.posts(WinPath).size(), 1);
    EXPECT_FALSE(four.game->dice().value(QStringLiteral("canRoll")).toBool());
}

// A player who leaves while a bot plays is marked at once; the turns skip
// the seat once the bot is done.
TEST(LudoFourJourney, APlayerWhoLeavesDuringABotTurnIsMarkedAtOnce)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-bot-turn"), ModeKind::Classic, 2, 2, 2.0));
    const Match &match = four.match();
    ASSERT_TRUE(match.players().at(3).bot);
    four.play(0, {rolled(0, 1), passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    four.play(1, {rolled(2, 1), passed(2)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 3; }, 15000));

    four.peers.at(0)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return four.seatView(0).value(QStringLiteral("left")).toBool(); }, 1500));
    EXPECT_TRUE(four.seatView(0).value(QStringLiteral("name")).toString().isEmpty());
    EXPECT_EQ(match.current(), 3); // the bot is still thinking

    ASSERT_TRUE(four.app.waitFor(
        [&] { return match.current() == 1 && four.game->dice().value(QStringLiteral("canRoll")).toBool(); }, 20000));
    EXPECT_TRUE(match.hasLeft(0));
    EXPECT_EQ(match.activeCount(), 3);
    EXPECT_TRUE(four.seatView(0).value(QStringLiteral("left")).toBool());
}

// The player to move leaves before rolling, while its dice rolls and while
// its pawn walks: the turn comes straight to the own player, with the dice
// at rest and every pawn of the seat in its base, as held and as drawn.
TEST(LudoFourJourney, APlayerWhoLeavesAtItsOwnTurnHandsTheTurnOnAtAnyPoint)
{
    const struct
    {
        const char *room;
        QList<Step> before; // Aarav's events sent just before the leave
    } cases[] = {
        {"four-own-unrolled", {}},
        {"four-own-rolling", {rolled(0, 6)}},
        {"four-own-walking", {rolled(0, 6), moved(0, 0, 6), rolled(0, 5), moved(0, 0, 5)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.room);
        Four four;
        ASSERT_TRUE(four.open(QString::fromLatin1(c.room), ModeKind::Classic));
        const Match &match = four.match();
        four.play(0, {rolled(0, 1), passed(0)});
        ASSERT_TRUE(four.turnOf(2));
        four.play(1, {rolled(2, 1), passed(2)});
        ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 3; }, 15000));
        four.play(2, {rolled(3, 1), passed(3)});
        ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 0; }, 15000));

        // Sent together, so the leave comes while the last of them plays here.
        four.play(0, c.before);
        four.peers.at(0)->rooms().leaveRoom();
        ASSERT_TRUE(four.app.waitFor(
            [&] { return match.current() == 1 && four.game->dice().value(QStringLiteral("canRoll")).toBool(); }, 5000));
        EXPECT_TRUE(four.seatView(0).value(QStringLiteral("left")).toBool());
        EXPECT_FALSE(four.game->dice().value(QStringLiteral("rolling")).toBool());
        EXPECT_EQ(match.activeCount(), 3);
        for (int pawn = 0; pawn < PawnsPerSeat; ++pawn) {
            EXPECT_EQ(match.board().pawn({0, pawn}).position, InBase) << pawn;
            EXPECT_EQ(four.drawn(0, pawn), InBase) << pawn;
        }
    }
}

// A player leaves while another's pawn walks: that walk goes on cell by
// cell, and only the leaver's pawns go back to base.
TEST(LudoFourJourney, ALeaveDuringAnothersWalkLetsTheWalkGoOn)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-walk-leave"), ModeKind::Classic));
    const Match &match = four.match();
    four.play(0, {rolled(0, 6), moved(0, 0, 6), rolled(0, 1), moved(0, 0, 1), passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    ASSERT_TRUE(four.app.waitFor([&] { return four.drawn(0, 0) == 1; }, 5000));
    four.play(1, {rolled(2, 6), moved(2, 0, 6), rolled(2, 5), moved(2, 0, 5)});
    four.peers.at(0)->rooms().leaveRoom(); // Aarav, while Esha's pawn walks its five cells
    ASSERT_TRUE(four.app.waitFor([&] { return four.seatView(0).value(QStringLiteral("left")).toBool(); }, 5000));
    EXPECT_EQ(four.drawn(0, 0), InBase);
    EXPECT_EQ(match.board().pawn({2, 0}).position, 5);
    EXPECT_LT(four.drawn(2, 0), 4);
    ASSERT_TRUE(four.app.waitFor([&] { return four.drawn(2, 0) == 5; }, 5000));
}

// A player whose board never came up leaves: the first turn no longer waits.
TEST(LudoFourJourney, APlayerWhoLeavesBeforeTheStartIsNotWaitedFor)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-early"), ModeKind::Classic, 2));
    four.app.settle(1500);
    ASSERT_TRUE(four.game->waiting());
    four.peers.at(2)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return !four.game->waiting(); }, 3000));
    EXPECT_TRUE(four.seatView(3).value(QStringLiteral("left")).toBool());
    EXPECT_EQ(four.match().current(), 0);
    EXPECT_EQ(four.match().activeCount(), 3);
}

// Two players finish and the last other one leaves during the own turn: the
// own player takes third place at once and tells the room, with no report.
TEST(LudoFourJourney, ALeaverAfterTwoFinishersPlacesTheOwnPlayerThird)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-third"), ModeKind::Classic));
    const Match &match = four.match();
    four.play(0, {{wire::Finished, wire::Content::of(QStringLiteral("Aarav"))}, passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    four.play(1, {{wire::Finished, wire::Content::of(QStringLiteral("Esha"))}, passed(2)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 3; }, 15000));
    EXPECT_EQ(four.seatView(0).value(QStringLiteral("place")).toInt(), 1);
    EXPECT_EQ(four.seatView(2).value(QStringLiteral("place")).toInt(), 2);
    four.play(2, {rolled(3, 1), passed(3)});
    ASSERT_TRUE(four.app.waitFor(
        [&] { return match.current() == 1 && four.game->dice().value(QStringLiteral("canRoll")).toBool(); }));

    four.peers.at(2)->rooms().leaveRoom();
    ASSERT_TRUE(four.app.waitFor([&] { return match.finishOrder().size() == 3; }, 3000));
    EXPECT_EQ(match.finishOrder(), (QList<int>{0, 2, 1}));
    EXPECT_EQ(four.seatView(1).value(QStringLiteral("place")).toInt(), 3);
    EXPECT_TRUE(four.seatView(3).value(QStringLiteral("left")).toBool());
    const auto toldFinish = [&](const QSignalSpy &spy) {
        for (const QList<QVariant> &event : spy)
            if (event.at(0).toInt() == wire::Finished
                && event.at(1).value<wire::Content>() == wire::Content::of(four.app.client().config().GetName()))
                return true;
        return false;
    };
    ASSERT_TRUE(four.app.waitFor([&] { return toldFinish(*four.heard.at(0)); }));
    four.app.settle(1000);
    EXPECT_TRUE(four.server.posts(WinPath).isEmpty()); // third place is not reported
    EXPECT_FALSE(ludoplayers::finishShown(four.app));
    EXPECT_FALSE(four.game->dice().value(QStringLiteral("canRoll")).toBool());
}

// In Quick another device's capture opens the capturer's home column on this
// board at once, while that player is still rolling.
TEST(LudoFourJourney, ARemoteCaptureLiftsTheCapturersHomeLockAtOnce)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-capture"), ModeKind::Quick));
    const Match &match = four.match();
    const int farid = four.seatView(3).value(QStringLiteral("corner")).toInt();
    ASSERT_TRUE(four.app.waitFor([&] { return four.lockedCorners().size() == 4; }));
    // Aarav's pawn stands two cells past its start; Farid comes round to it.
    four.play(0, {rolled(0, 6), moved(0, 0, 6), rolled(0, 2), moved(0, 0, 2), passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    four.play(1, {rolled(2, 1), passed(2)});
    four.play(2, {rolled(3, 6), moved(3, 0, 6), rolled(3, 6), moved(3, 0, 6), rolled(3, 5), moved(3, 0, 5), passed(3)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 0; }, 20000));
    four.play(0, {rolled(0, 1), passed(0)});
    ASSERT_TRUE(four.turnOf(2));
    four.play(1, {rolled(2, 1), passed(2)});
    ASSERT_TRUE(four.app.waitFor([&] { return match.current() == 3; }, 15000));
    ASSERT_EQ(match.board().pawn({3, 0}).position, 11);
    ASSERT_EQ(match.board().pawn({0, 0}).position, 2);
    EXPECT_TRUE(four.lockedCorners().contains(farid));

    four.play(2, {rolled(3, 4), moved(3, 0, 4)});
    ASSERT_TRUE(four.app.waitFor([&] { return four.drawn(0, 0) == InBase && four.drawn(3, 0) == 15; }, 8000));
    EXPECT_TRUE(match.board().seat(3).canEnterHome);
    EXPECT_EQ(match.current(), 3); // the capture rolls again
    EXPECT_FALSE(four.lockedCorners().contains(farid));
    EXPECT_EQ(four.lockedCorners().size(), 3);
}

// Two apps and two other players whose whole turns come 0.3 s an event:
// each app replays them at the pace of its walks, in the order sent, and
// both boards end the same, as the rules hold them and as they are drawn.
TEST(LudoFourJourney, TurnsSentFasterThanTheyWalkEndTheSameOnTwoApps)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver first(server);
    ASSERT_TRUE(first.signIn(server));
    UiDriver second(server);
    ASSERT_TRUE(second.signUp(server, QStringLiteral("Gita"), QStringLiteral("9100000051")));
    const QString room = QStringLiteral("four-fast");
    ASSERT_TRUE(ludotable::enterRoom(first, room, true, 4));
    ASSERT_TRUE(ludotable::enterRoom(second, room, false));
    std::vector<std::unique_ptr<ludotable::Peer>> peers; // Aarav at seat 0, Esha at seat 2
    for (const auto &[name, mobile] : {std::pair{QStringLiteral("Aarav"), QStringLiteral("9100000052")},
             std::pair{QStringLiteral("Esha"), QStringLiteral("9100000053")}}) {
        peers.push_back(std::make_unique<ludotable::Peer>(server, ludotable::signUp(server, name, mobile), name));
        ASSERT_TRUE(peers.back()->waitConnected() && peers.back()->join(room));
    }
    const QList<UiDriver *> apps{&first, &second};
    for (UiDriver *app : apps)
        ASSERT_TRUE(app->waitFor([&] { return app->client().ludo().rooms().room().players.size() == 4; }));
    for (auto &peer : peers)
        peer->raise(wire::BoardReady, wire::Content::integer(0));
    ludotable::Table table;
    table.type = GameType::FourPlayer;
    table.required = 4;
    for (UiDriver *app : apps)
        ASSERT_TRUE(ludotable::openBoard(*app, table));
    ASSERT_TRUE(ludoplayers::boardsUp(apps));
    const Match &one = *board(first)->match();
    const Match &two = *board(second)->match();
    ASSERT_EQ(ludoplayers::seatIds(one), ludoplayers::seatIds(two));
    ASSERT_EQ(one.seatOfActor(peers.at(0)->actor()), 0);
    ASSERT_EQ(one.seatOfActor(peers.at(1)->actor()), 2);

    // Each of their turns: two sixes and a four for the first pawn, then the pass.
    const int rounds = 3;
    std::array<int, 2> played{};
    int unsent = 0;
    const auto playTurn = [&](int peer) {
        if (played.at(size_t(peer)) == rounds)
            return;
        ++played.at(size_t(peer));
        const int seat = 2 * peer;
        const QList<Step> steps{rolled(seat, 6), moved(seat, 0, 6), rolled(seat, 6), moved(seat, 0, 6), rolled(seat, 4),
            moved(seat, 0, 4), passed(seat)};
        unsent += int(steps.size());
        for (int i = 0; i < steps.size(); ++i)
            QTimer::singleShot(300 * i, &peers.at(size_t(peer))->rooms(), [&, peer, step = steps.at(i)] {
                peers.at(size_t(peer))->raise(step.code, step.content);
                --unsent;
            });
    };
    for (int peer = 0; peer < 2; ++peer) // each takes its turn when the seat before it passes
        QObject::connect(&peers.at(size_t(peer))->rooms(), &RoomService::eventReceived,
            [&, peer](int code, const wire::Content &content) {
                if (code == wire::TurnEnded && content == wire::Content::integer((2 * peer + 3) % 4))
                    playTurn(peer);
            });
    playTurn(0);

    const auto drawnAsHeld = [](UiDriver &app) {
        const Match &match = *board(app)->match();
        for (const QVariant &entry : board(app)->pawns()) {
            const QVariantMap pawn = entry.toMap();
            const PawnRef ref{pawn.value(QStringLiteral("seat")).toInt(), pawn.value(QStringLiteral("pawn")).toInt()};
            if (pawn.value(QStringLiteral("position")).toInt() != match.board().pawn(ref).position)
                return false;
        }
        return true;
    };
    // Done once every turn is sent and both wait, for two seconds on end,
    // for Aarav, who sends no more.
    QElapsedTimer still;
    ASSERT_TRUE(ludoplayers::playUntil(
        apps,
        [&] {
            const bool waiting = played == std::array<int, 2>{rounds, rounds} && unsent == 0 && one.current() == 0
                && two.current() == 0 && ludoplayers::positions(one) == ludoplayers::positions(two)
                && drawnAsHeld(first) && drawnAsHeld(second);
            if (!waiting)
                still.invalidate();
            else if (!still.isValid())
                still.start();
            return waiting && still.elapsed() > 2000;
        },
        240000));
    first.settle(1000); // nothing more arrives
    EXPECT_EQ(ludoplayers::positions(one), ludoplayers::positions(two));
    EXPECT_TRUE(drawnAsHeld(first));
    EXPECT_TRUE(drawnAsHeld(second));
    EXPECT_EQ(one.current(), two.current());
    EXPECT_NE(one.board().pawn({0, 0}).position, InBase); // their moves were played
    EXPECT_NE(one.board().pawn({2, 0}).position, InBase);
}

// The next seat's device sends a stale pass of its own during the own turn:
// nothing changes, that seat still gets its turn, this device passes once,
// and all four boards end the same cell by cell.
TEST(LudoFourJourney, AStalePassOfTheNextSeatChangesNothing)
{
    Four four;
    ASSERT_TRUE(four.open(QStringLiteral("four-stale-pass"), ModeKind::Classic));
    const Match &match = four.match();
    std::vector<std::unique_ptr<ludotable::PeerBoard>> others; // Aarav, Esha, Farid
    for (const auto &peer : four.peers)
        others.push_back(std::make_unique<ludotable::PeerBoard>(*peer, match));
    others.at(0)->script({{6, 4}, {2}});
    others.at(1)->script({{6, 3}});
    others.at(2)->script({{6, 5}});
    const auto ownTurn = [&] {
        return match.current() == 1 && four.game->dice().value(QStringLiteral("canRoll")).toBool();
    };
    ASSERT_TRUE(ludoplayers::playUntil(
        {&four.app}, [&] { return others.at(0)->turnsLeft() == 1 && ownTurn(); }, 20000));
    four.play(1, {passed(2)});
    four.app.settle(500);
    EXPECT_TRUE(ownTurn());

    const auto allPlayed = [&] {
        for (const auto &other : others)
            if (other->turnsLeft() > 0 || other->match().current() != 1)
                return false;
        return ownTurn();
    };
    EXPECT_TRUE(ludoplayers::playUntil({&four.app}, allPlayed, 40000)) << "seat " << match.current() << " is to move";
    const int actor = four.app.client().ludo().rooms().room().actor;
    for (const auto &other : others) {
        EXPECT_EQ(ludoplayers::positions(match), ludoplayers::positions(other->match()));
        EXPECT_EQ(other->refused(actor), 0); // nothing sent out of turn
    }
    EXPECT_NE(match.board().pawn({2, 0}).position, InBase); // the next seat played
}
