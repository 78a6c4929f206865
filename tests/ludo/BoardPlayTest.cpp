#include "BoardPlay.h"
#include "FakeRooms.h"

#include <gtest/gtest.h>

#include <memory>

// The roll-and-move path on a hand-moved clock: the own player's events, the
// turn clock, and whole matches of humans and bots on several devices.
using namespace ludo;

namespace {

struct Device
{
    Device(fake::Hub &hub, const QList<Player> &everyone, int actor, ModeKind mode, const BotScript &bots,
        ManualClock &clock, quint32 seed)
        : room(hub, actor), random(seed)
    {
        const QList<Player> seats = seatOrder(everyone);
        int mine = 0;
        for (int i = 0; i < seats.size(); ++i)
            if (!seats.at(i).bot && seats.at(i).actor == actor)
                mine = i;
        play = std::make_unique<BoardPlay>(
            Match(Mode::of(mode), seats, mine), bots, room, clock, random, seats.at(mine).id, BoardPlay::Timing{});
        QObject::connect(play.get(), &BoardPlay::matchStopped, play.get(), [this] { stopped = true; });
    }
    fake::Room room;
    Random random;
    std::unique_ptr<BoardPlay> play;
    bool stopped = false;
    bool gone = false;
};

BotScript script(quint32 seed)
{
    Random random(seed);
    QList<int> values;
    QList<double> delays;
    for (int i = 0; i < 100; ++i) {
        values.append(random.below(1, 7));
        delays.append(2.0 + random.between(0, 0.5));
    }
    return BotScript(values, delays);
}

QList<Player> players(int humans, int bots)
{
    QList<Player> list;
    for (int i = 0; i < humans; ++i)
        list.append({QStringLiteral("p%1").arg(i % 2), {}, i + 1, 0, false}); // names repeat
    for (int i = 0; i < bots; ++i)
        list.append({QStringLiteral("p0"), {}, 0, i + 1, true});
    return list;
}

} // namespace

TEST(LudoBoardPlay, EveryRollTheOwnTurnEarnsEnablesTheDiceAgain)
{
    quint32 seed = 1; // one whose first roll is a six
    while (Random(seed).below(1, 7) != 6)
        ++seed;
    ManualClock clock;
    fake::Hub hub(clock, 1, 0);
    Device me(hub, players(2, 0), 1, ModeKind::Classic, script(1), clock, seed);
    fake::Room other(hub, 2);
    int enabled = 0; // the view plays the turn sound and vibrates on each
    QObject::connect(me.play.get(), &BoardPlay::ownDiceEnabled, [&] { ++enabled; });
    me.play->start();
    ASSERT_TRUE(me.play->canRoll());
    EXPECT_EQ(enabled, 1);
    me.play->rollOwn();
    clock.advance(500);
    ASSERT_EQ(me.play->highlighted().size(), 4);
    me.play->choose(0);
    clock.advance(300);
    ASSERT_TRUE(me.play->canRoll()); // the six rolls again
    EXPECT_EQ(enabled, 2);
}

TEST(LudoBoardPlay, TheOwnTurnTellsTheRoomAndTheClockPassesIt)
{
    ManualClock clock;
    fake::Hub hub(clock, 1, 0);
    Device me(hub, players(2, 0), 1, ModeKind::Classic, script(1), clock, 3);
    fake::Room other(hub, 2);
    QList<bool> rollableWhenTold; // the view redraws the dice on hearing of the turn
    QObject::connect(me.play.get(), &BoardPlay::turnStarted, [&](int seat) {
        if (seat == me.play->match().myIndex())
            rollableWhenTold.append(me.play->canRoll());
    });
    me.play->start();
    ASSERT_TRUE(me.play->canRoll());
    clock.advance(19999);
    EXPECT_TRUE(me.play->canRoll());
    clock.advance(1); // 20 s without a roll
    EXPECT_FALSE(me.play->canRoll());
    ASSERT_EQ(me.room.sent.size(), 1);
    EXPECT_EQ(me.room.sent.at(0).first, 172);
    EXPECT_EQ(me.room.sent.at(0).second, wire::Content::integer(0));
    EXPECT_EQ(me.play->match().current(), 1);

    // The other player's turn, as its events arrive.
    other.raise(50, wire::Content::of(QStringLiteral("6;1")));
    other.raise(51, wire::Content::of(QStringLiteral("2;1;6")));
    other.raise(51, wire::Content::of(QStringLiteral("1;1;6"))); // a second move for one roll
    other.raise(172, wire::Content::integer(1));
    clock.advance(2000);
    EXPECT_EQ(me.play->match().board().pawn({1, 2}).position, 0);
    EXPECT_TRUE(me.play->match().board().pawn({1, 1}).inBase());
    ASSERT_TRUE(me.play->canRoll());
    EXPECT_EQ(rollableWhenTold, QList<bool>({true, true}));

    me.play->rollOwn();
    ASSERT_EQ(me.room.sent.size(), 2);
    EXPECT_EQ(me.room.sent.at(1).first, 50);
    const int value = wire::numbers(me.room.sent.at(1).second, 2)->at(0);
    EXPECT_EQ(wire::numbers(me.room.sent.at(1).second, 2)->at(1), 0);
    clock.advance(500);
    if (value == 6) { // every pawn may leave: the player picks one
        ASSERT_EQ(me.play->highlighted().size(), 4);
        me.play->choose(3);
        EXPECT_EQ(me.room.sent.at(2).second, wire::Content::of(QStringLiteral("3;0;6")));
        clock.advance(300);
        EXPECT_TRUE(me.play->canRoll());
    } else {
        clock.advance(1000); // nothing can move: the turn passes a second later
        EXPECT_EQ(me.room.sent.last().first, 172);
        EXPECT_EQ(me.play->match().current(), 1);
    }
}

TEST(LudoBoardPlay, DevicesWithBotsAndLateEventsPlayTheSameMatch)
{
    const struct
    {
        ModeKind mode;
        int humans;
        int bots;
    } tables[] = {{ModeKind::Quick, 1, 1}, {ModeKind::Classic, 2, 2}, {ModeKind::Quick, 3, 0}, {ModeKind::Master, 2, 1},
        {ModeKind::Classic, 4, 0}};
    int finished = 0;
    for (const auto &table : tables) {
        for (quint32 seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message()
                << "mode " << int(table.mode) << ", " << table.humans << "+" << table.bots << ", seed " << seed);
            ManualClock clock;
            fake::Hub hub(clock, seed, 1500);
            std::vector<std::unique_ptr<Device>> devices;
            for (int actor = 1; actor <= table.humans; ++actor)
                devices.push_back(std::make_unique<Device>(
                    hub, players(table.humans, table.bots), actor, table.mode, script(seed), clock, seed * 10 + actor));
            for (auto &device : devices)
                device->play->start();
            Random hands(seed);
            const auto allStopped = [&] {
                return std::all_of(devices.begin(), devices.end(), [](const auto &d) { return d->stopped || d->gone; });
            };
            // One player may walk away at any moment, in anyone's turn.
            const bool leaves = table.humans + table.bots >= 3 && table.humans >= 2 && seed != 2;
            const int leaveAt = hands.below(50, 3000);
            for (int tick = 0; tick < 200000 && !allStopped(); ++tick) {
                clock.advance(100);
                if (leaves && tick == leaveAt && !devices.back()->stopped) {
                    devices.back()->gone = true;
                    devices.back()->play->halt();
                    devices.back()->room.leaveRoom();
                }
                for (auto &device : devices) {
                    if (device->gone)
                        continue;
                    if (device->play->canRoll() && hands.below(0, 100) < 60)
                        device->play->rollOwn();
                    else if (!device->play->highlighted().isEmpty() && hands.below(0, 100) < 60)
                        device->play->choose(
                            device->play->highlighted().at(hands.index(device->play->highlighted().size())));
                }
            }
            if (!allStopped())
                continue; // home columns locked for good: nobody can move on
            ++finished;
            for (auto &device : devices) {
                if (device->gone)
                    continue;
                EXPECT_EQ(device->play->match().board().describe(), devices.front()->play->match().board().describe());
                EXPECT_EQ(device->play->match().finishOrder(), devices.front()->play->match().finishOrder());
                for (const auto &[code, content] : device->room.sent)
                    EXPECT_TRUE(code == 50 || code == 51 || code == 172 || code == 178) << code;
            }
        }
    }
    EXPECT_GE(finished, 10);
}

// A player gone before the board came up leaves the own player the winner:
// the place is shown, reported and told to the room when play starts.
TEST(LudoBoardPlay, AnOpponentGoneBeforeTheFirstTurnMakesTheOwnPlayerTheWinner)
{
    ManualClock clock;
    fake::Hub hub(clock, 1, 0);
    fake::Room room(hub, 1);
    fake::Room other(hub, 2);
    Random random(1);
    const QList<Player> seats = seatOrder(players(2, 0));
    const int mine = seats.at(0).actor == 1 ? 0 : 1;
    Match match(Mode::of(ModeKind::Classic), seats, mine);
    const Effects early = match.playerLeft(2);
    BoardPlay play(std::move(match), script(1), room, clock, random, seats.at(mine).id, BoardPlay::Timing{});
    QList<int> places;
    int reported = 0;
    bool stopped = false;
    QObject::connect(&play, &BoardPlay::seatFinished, [&](int seat, int place) { places << seat << place; });
    QObject::connect(&play, &BoardPlay::reportPlace, [&](int place) { reported = place; });
    QObject::connect(&play, &BoardPlay::matchStopped, [&] { stopped = true; });
    play.start(early);
    EXPECT_EQ(places, (QList<int>{mine, 1}));
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(play.canRoll());
}

// A player who leaves during a bot's turn counts when the next human turn
// starts, the same point on every device; one who leaves during the own turn
// counts at once.
TEST(LudoBoardPlay, LeavesCountInHumanTurnsAndWaitOutTheBots)
{
    ManualClock clock;
    fake::Hub hub(clock, 1, 0);
    fake::Room room(hub, 1);
    fake::Room other(hub, 2);
    fake::Room third(hub, 3);
    Random random(5);
    // The bot first, then the own seat, then the two others.
    const QList<Player> seats{{QStringLiteral("a"), {}, 0, 1, true}, {QStringLiteral("b"), {}, 1, 0, false},
        {QStringLiteral("c"), {}, 2, 0, false}, {QStringLiteral("d"), {}, 3, 0, false}};
    BoardPlay play(Match(Mode::of(ModeKind::Classic), seats, 1), BotScript({1}, {2.0}), room, clock, random,
        QStringLiteral("b"), BoardPlay::Timing{});
    QList<int> left;
    QList<int> places;
    QObject::connect(&play, &BoardPlay::seatLeft, [&](int seat) { left << seat; });
    QObject::connect(&play, &BoardPlay::seatFinished, [&](int seat, int place) { places << seat << place; });
    play.start();
    ASSERT_EQ(play.match().current(), 0);
    other.leaveRoom();
    clock.advance(1000); // the bot is still thinking
    EXPECT_TRUE(left.isEmpty());
    EXPECT_TRUE(play.match().isActive(2));
    clock.advance(2000); // it rolled a one and passes after a second
    clock.advance(1000);
    ASSERT_EQ(play.match().current(), 1);
    EXPECT_EQ(left, QList<int>{2});
    EXPECT_EQ(play.match().activeCount(), 3);
    ASSERT_TRUE(play.canRoll());

    third.leaveRoom(); // the own turn goes on, against the bot alone
    clock.advance(0);
    EXPECT_EQ(left, (QList<int>{2, 3}));
    EXPECT_TRUE(play.canRoll());
    EXPECT_TRUE(places.isEmpty());
}

// The own last pawn walks home while another player leaves: the leave may
// move the turn on before the walk ends, and the finish must still be told,
// placed and reported, or the others wait for the own pass for ever.
TEST(LudoBoardPlay, ALeaveDuringTheOwnFinishingWalkStillTellsTheFinish)
{
    for (int humans : {2, 3, 4}) {
        int reached = 0;
        for (quint32 seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << humans << " players, seed " << seed);
            ManualClock clock;
            fake::Hub hub(clock, seed, 0);
            std::vector<std::unique_ptr<Device>> devices;
            for (int actor = 1; actor <= humans; ++actor)
                devices.push_back(std::make_unique<Device>(
                    hub, players(humans, 0), actor, ModeKind::Classic, script(seed), clock, seed * 10 + actor));
            Device &me = *devices.at(seed % devices.size()); // the own seat differs by seed
            int place = 0;
            QList<int> shownPlaces;
            QList<int> reported;
            QObject::connect(me.play.get(), &BoardPlay::reportPlace, [&](int p) { reported << p; });
            QObject::connect(me.play.get(), &BoardPlay::seatFinished, [&](int seat, int p) {
                if (seat == me.play->match().myIndex())
                    shownPlaces << p;
            });
            QObject::connect(me.play.get(), &BoardPlay::pawnMoved, [&](int seat, int, const MoveResult &) {
                const Match &match = me.play->match();
                if (place || seat != match.myIndex() || !match.hasFinished(seat))
                    return;
                place = int(match.finishOrder().size());
                // The seat the rules passed the turn to leaves; when the
                // turn stayed here, the next one still playing.
                for (int step = 1; step < match.seatCount(); ++step) {
                    const int other = (match.current() == match.myIndex() ? match.myIndex() + step : match.current())
                        % match.seatCount();
                    if (other == match.myIndex() || !match.isActive(other))
                        continue;
                    for (auto &device : devices)
                        if (device->play->match().myIndex() == other) {
                            device->gone = true;
                            device->play->halt();
                            device->room.leaveRoom();
                        }
                    break;
                }
            });
            for (auto &device : devices)
                device->play->start();
            for (int tick = 0; tick < 200000 && !place; ++tick) {
                clock.advance(100);
                for (auto &device : devices)
                    if (device->gone)
                        continue;
                    else if (device->play->canRoll())
                        device->play->rollOwn();
                    else if (!device->play->highlighted().isEmpty())
                        device->play->choose(device->play->highlighted().at(0));
            }
            if (!place)
                continue;
            ++reached;
            clock.advance(5000);
            EXPECT_EQ(shownPlaces, QList<int>{place});
            EXPECT_EQ(reported, place <= 2 ? QList<int>{place} : QList<int>{});
            EXPECT_TRUE(std::any_of(me.room.sent.begin(), me.room.sent.end(),
                [](const auto &event) { return event.first == wire::Finished; }));
            // Everyone still in holds the same match, and it goes on.
            int movers = 0;
            for (auto &device : devices) {
                if (device->gone)
                    continue;
                const Match &match = device->play->match();
                EXPECT_EQ(match.finishOrder(), me.play->match().finishOrder());
                EXPECT_EQ(match.board().describe(), me.play->match().board().describe());
                movers += device->play->canRoll() || device->stopped ? 1 : 0;
            }
            EXPECT_GE(movers, 1);
        }
        EXPECT_GE(reached, 2) << humans << " players";
    }
}

// A leave the room names for the own player, or for nobody at the table,
// marks no seat and moves nothing; nor does any leave once the board has
// stopped (the finish window is up).
TEST(LudoBoardPlay, ALeaveOfTheOwnPlayerOrAStrangerChangesNothing)
{
    ManualClock clock;
    fake::Hub hub(clock, 1, 0);
    Device me(hub, players(3, 0), 1, ModeKind::Classic, script(1), clock, 3);
    QList<int> marked;
    QObject::connect(me.play.get(), &BoardPlay::seatLeft, [&](int seat) { marked << seat; });
    QObject::connect(me.play.get(), &BoardPlay::seatLeaving, [&](int seat) { marked << seat; });
    me.play->start();
    for (const int actor : {1, 9, 0}) {
        emit me.room.playerLeft({actor, {}, {}});
        clock.advance(0);
    }
    EXPECT_TRUE(marked.isEmpty());
    EXPECT_EQ(me.play->match().activeCount(), 3);
    EXPECT_EQ(me.play->match().current(), 0);

    me.play->halt();
    emit me.room.playerLeft({2, {}, {}});
    clock.advance(0);
    EXPECT_TRUE(marked.isEmpty());
    EXPECT_EQ(me.play->match().activeCount(), 3);
}
