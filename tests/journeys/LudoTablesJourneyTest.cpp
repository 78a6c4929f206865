#include "LudoPlayers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

// Two and three real apps at one ludo table, each through its own menu.
using namespace ludoplayers;

namespace {

struct Apps
{
    DevServer server{{QStringLiteral("--speed"), QStringLiteral("4")}};
    Players players{server};
    UiDriver &add() { return players.add(); }
    QList<UiDriver *> list() const { return players.list(); }
};

ludo::LudoSession &session(UiDriver &app)
{
    return app.client().ludo();
}

std::string describe(const ludo::Match &match)
{
    QStringList out{QStringLiteral("current %1 me %2:").arg(match.current()).arg(match.myIndex())};
    for (int p : positions(match))
        out << QString::number(p);
    return out.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// Two players tap one table; the owner starts and they play it out. Both
// boards end alike, and each home shows the balance settled by the result.
TEST(LudoTablesJourney, TwoPlayersPlayATableToTheEndAndAreSettled)
{
    Apps apps;
    UiDriver &host = apps.add();
    ASSERT_TRUE(host.signIn(apps.server));
    host.clearHome();
    UiDriver &guest = apps.add();
    ASSERT_TRUE(newPlayer(guest, apps.server, QStringLiteral("Meera"), QStringLiteral("9123400001")));
    ASSERT_TRUE(guest.waitFor([&] { return wallet(guest) >= 500; }));
    const double before[] = {wallet(host), wallet(guest)};
    ASSERT_GT(before[0], 10);
    ASSERT_TRUE(openMenu(host));
    ASSERT_TRUE(openMenu(guest));

    ASSERT_TRUE(shareTable(apps.list(), QStringLiteral("Play table 10")));
    host.settle();
    ASSERT_TRUE(host.tap(QStringLiteral("Start")));
    ASSERT_TRUE(boardsUp(apps.list()));
    const ludo::Match &hostMatch = *board(host)->match();
    const ludo::Match &guestMatch = *board(guest)->match();
    ASSERT_EQ(hostMatch.seatCount(), 2);
    EXPECT_EQ(seatIds(hostMatch), seatIds(guestMatch));
    EXPECT_NE(hostMatch.myIndex(), guestMatch.myIndex());

    ASSERT_TRUE(playUntil(
        apps.list(), [&] { return finishShown(host) && finishShown(guest); }, 240000))
        << describe(hostMatch) << "\n"
        << describe(guestMatch);
    EXPECT_EQ(positions(hostMatch), positions(guestMatch));
    ASSERT_FALSE(hostMatch.finishOrder().isEmpty());
    ASSERT_FALSE(guestMatch.finishOrder().isEmpty());
    const int winner = hostMatch.finishOrder().first();
    EXPECT_EQ(guestMatch.finishOrder().first(), winner);
    EXPECT_EQ(hostMatch.board().seat(winner).pawnsHome(), ludo::PawnsPerSeat);

    // The entry was 10 each; the winner takes 20.
    const bool hostWon = winner == hostMatch.myIndex();
    const double after[] = {before[0] + (hostWon ? 10 : -10), before[1] + (hostWon ? -10 : 10)};
    for (int i = 0; i < 2; ++i) {
        UiDriver &app = *apps.list().at(i);
        app.settle(600);
        ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 10000));
        EXPECT_TRUE(app.waitFor([&] { return wallet(app) == after[i]; })) << i << " " << wallet(app);
        EXPECT_TRUE(
            app.waitForControl(QStringLiteral("Balance ") + money::FormatNumber(app.client().config().GetWallet())));
    }
}

// Three players share a table. A capture shows on every board; then one
// leaves: its pawns clear from the others' boards and the turns pass it by.
TEST(LudoTablesJourney, ThreePlayersSeeACaptureAndPlayOnWithoutTheOneWhoLeft)
{
    Apps apps;
    UiDriver &host = apps.add();
    ASSERT_TRUE(host.signIn(apps.server));
    host.clearHome();
    ASSERT_TRUE(newPlayer(apps.add(), apps.server, QStringLiteral("Meera"), QStringLiteral("9123400002")));
    ASSERT_TRUE(newPlayer(apps.add(), apps.server, QStringLiteral("Kabir"), QStringLiteral("9123400003")));
    const QList<UiDriver *> all = apps.list();
    for (UiDriver *app : all)
        ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(shareTable(all, QStringLiteral("Play table 10")));
    host.settle();
    ASSERT_TRUE(host.tap(QStringLiteral("Start")));
    ASSERT_TRUE(boardsUp(all));
    QList<const ludo::Match *> matches;
    for (UiDriver *app : all)
        matches.append(board(*app)->match());
    ASSERT_EQ(matches.first()->seatCount(), 3);
    for (const ludo::Match *match : matches)
        EXPECT_EQ(seatIds(*match), seatIds(*matches.first()));

    std::vector<CaptureWatch> watches(all.size());
    const auto everyoneSawOne = [&] {
        bool all3 = true;
        for (size_t i = 0; i < watches.size(); ++i) {
            watches[i].look(*matches.at(qsizetype(i)));
            all3 = all3 && watches[i].first.has_value();
        }
        return all3;
    };
    ASSERT_TRUE(playUntil(all, everyoneSawOne, 300000)) << describe(*matches.at(0)) << "\n"
                                                        << describe(*matches.at(1)) << "\n"
                                                        << describe(*matches.at(2));
    for (const CaptureWatch &watch : watches)
        EXPECT_EQ(watch.first, watches.front().first);

    // The third player leaves from its board.
    UiDriver &leaver = *all.at(2);
    const int gone = matches.at(2)->myIndex();
    ASSERT_TRUE(leaver.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(leaver.waitForScene(QStringLiteral("DODAvudEduz"), 10000));
    const QList<UiDriver *> staying = all.mid(0, 2);
    int turns = 0;
    int lastTurn = matches.first()->current();
    bool skipped = true;
    ASSERT_TRUE(playUntil(
        staying,
        [&] {
            const int now = matches.first()->current();
            if (now != lastTurn) {
                ++turns;
                lastTurn = now;
                skipped = skipped && (matches.first()->hasLeft(gone) ? now != gone : true);
            }
            return turns >= 6 && matches.first()->hasLeft(gone) && matches.at(1)->hasLeft(gone);
        },
        120000));
    EXPECT_TRUE(skipped);
    for (int i = 0; i < 2; ++i)
        for (const ludo::Pawn &pawn : matches.at(i)->board().seat(gone).pawns)
            EXPECT_TRUE(pawn.inBase()) << i;
    // Both boards agree once the turn in flight has landed.
    EXPECT_TRUE(host.waitFor(
        [&] {
            playOwnTurns(staying);
            return positions(*matches.at(0)) == positions(*matches.at(1));
        },
        20000));
}

namespace {

// Four-player Master from the menu: the first app opens a random room, the
// second is matched into it, and bots take the two seats left.
bool masterWithBots(const QList<UiDriver *> &apps)
{
    for (UiDriver *app : apps) {
        if (!app->tap(QStringLiteral("4 Players")) || !app->waitForControl(QStringLiteral("Master")))
            return false;
        app->settle(); // the window has grown to its size
        if (!app->tap(QStringLiteral("Master")) || !app->tap(QStringLiteral("Start")))
            return false;
        if (!app->waitFor([&] { return session(*app).rooms().inRoom(); }))
            return false;
    }
    return boardsUp(apps);
}

// A pawn of another seat within one roll behind a joint, and a roll that
// would carry it past the joint's cell.
struct Block
{
    ludo::PawnRef pawn;
    int roll = 0;
};

std::optional<Block> behindAJoint(const ludo::Match &match)
{
    const ludo::Board &board = match.board();
    for (int seat = 0; seat < match.seatCount(); ++seat) {
        for (const ludo::Pawn &joint : board.seat(seat).pawns) {
            if (!joint.inJoint())
                continue;
            const int cell = board.cellOf(seat, joint.position);
            for (int other = 0; other < match.seatCount(); ++other) {
                for (int pawn = 0; other != seat && match.isActive(other) && pawn < ludo::PawnsPerSeat; ++pawn) {
                    const int at = board.seat(other).pawns.at(size_t(pawn)).position;
                    for (int roll = 2; at >= 0 && roll <= 6; ++roll)
                        for (int step = 1; step < roll && at + step < ludo::HomePosition; ++step)
                            if (board.cellOf(other, at + step) == cell)
                                return Block{{other, pawn}, roll};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Two players and two bots in Master: phrases and emoji cross, a turn left
// alone runs out, a joint stands alike on both boards, and a dropped link
// heals with the seats held.
TEST(LudoTablesJourney, TwoPlayersAndTwoBotsPlayMasterThroughADroppedLink)
{
    Apps apps;
    UiDriver &host = apps.add();
    ASSERT_TRUE(host.signIn(apps.server));
    host.clearHome();
    UiDriver &guest = apps.add();
    ASSERT_TRUE(newPlayer(guest, apps.server, QStringLiteral("Meera"), QStringLiteral("9123400004")));
    const QList<UiDriver *> both = apps.list();
    for (UiDriver *app : both)
        ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(masterWithBots(both));
    const ludo::Match &hostMatch = *board(host)->match();
    const ludo::Match &guestMatch = *board(guest)->match();
    ASSERT_EQ(hostMatch.seatCount(), 4);
    EXPECT_EQ(seatIds(hostMatch), seatIds(guestMatch));
    int bots = 0;
    for (const ludo::Player &player : hostMatch.players())
        bots += player.bot ? 1 : 0;
    EXPECT_EQ(bots, 2);

    // A phrase one way, an emoji the other.
    QSignalSpy heardByGuest(board(guest), &ludo::GameGUIController::bubble);
    QSignalSpy heardByHost(board(host), &ludo::GameGUIController::bubble);
    ASSERT_TRUE(host.tap(QStringLiteral("Chat")));
    ASSERT_TRUE(host.tap(QStringLiteral("Say Hi")));
    ASSERT_TRUE(guest.tap(QStringLiteral("Chat")));
    ASSERT_TRUE(guest.tap(QStringLiteral("Emoji 3")));
    const auto heard = [](const QSignalSpy &spy, int seat, const QString &text, int emoji) {
        for (const QList<QVariant> &call : spy)
            if (call.at(0).toInt() == seat && call.at(1).toString() == text && call.at(2).toInt() == emoji)
                return true;
        return false;
    };
    EXPECT_TRUE(host.waitFor([&] {
        return heard(heardByGuest, guestMatch.seatOfActor(session(host).rooms().room().actor), QStringLiteral("Hi"), -1)
            && heard(heardByHost, hostMatch.seatOfActor(session(guest).rooms().room().actor), QString(), 2);
    }));

    // The guest leaves its own turn alone: the clock passes it.
    const int guestSeat = guestMatch.myIndex();
    ASSERT_TRUE(playUntil(
        {&host}, [&] { return board(guest)->dice().value(QStringLiteral("canRoll")).toBool(); }, 60000));
    const QList<int> before = positions(guestMatch);
    ASSERT_TRUE(playUntil(
        {&host}, [&] { return guestMatch.current() != guestSeat; }, 20000));
    EXPECT_EQ(positions(guestMatch).mid(guestSeat * ludo::PawnsPerSeat, ludo::PawnsPerSeat),
        before.mid(guestSeat * ludo::PawnsPerSeat, ludo::PawnsPerSeat));

    // Play on until a joint stands in another pawn's way: on both boards
    // that pawn may not pass it.
    std::optional<Block> block;
    ASSERT_TRUE(playUntil(
        both, [&] { return (block = behindAJoint(hostMatch)).has_value(); }, 240000));
    EXPECT_FALSE(hostMatch.board().canMove(block->pawn, block->roll));
    if (positions(guestMatch) == positions(hostMatch)) {
        EXPECT_FALSE(guestMatch.board().canMove(block->pawn, block->roll));
    }

    // Both links drop; each takes its held seat back and the match goes on.
    QSignalSpy hostLost(&session(host).rooms(), &ludo::RoomService::disconnected);
    QSignalSpy guestLost(&session(guest).rooms(), &ludo::RoomService::disconnected);
    apps.server.control(QStringLiteral("socket-fault"),
        QJsonObject{{QStringLiteral("namespace"), QStringLiteral("/ludo_rooms")},
            {QStringLiteral("kind"), QStringLiteral("drop")}});
    ASSERT_TRUE(host.waitFor([&] { return !hostLost.isEmpty() && !guestLost.isEmpty(); }, 10000));
    ASSERT_TRUE(host.waitFor(
        [&] {
            return session(host).rooms().isConnected() && session(guest).rooms().isConnected()
                && session(host).rooms().inRoom() && session(guest).rooms().inRoom();
        },
        15000));
    int turns = 0;
    int lastTurn = hostMatch.current();
    ASSERT_TRUE(playUntil(
        both,
        [&] {
            if (hostMatch.current() != lastTurn) {
                ++turns;
                lastTurn = hostMatch.current();
            }
            return turns >= 8;
        },
        120000));
    EXPECT_FALSE(hostMatch.hasLeft(guestSeat));
    EXPECT_TRUE(host.waitFor(
        [&] {
            playOwnTurns(both);
            return positions(hostMatch) == positions(guestMatch) && hostMatch.current() == guestMatch.current();
        },
        20000));
}
