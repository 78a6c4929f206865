#include "Client.h"
#include "GameGUIController.h"
#include "LudoTable.h"

#include <QSignalSpy>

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

} // namespace

TEST(LudoBoardJourney, ATwoPlayerBoardTalksMovesAndEndsWhenTheOtherLeaves)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RecordingDevice device;
    UiDriver::Options options;
    options.device = &device;
    UiDriver app(server, options);
    ASSERT_TRUE(app.signIn(server));
    const ludotable::Account account = ludotable::signUp(server, QStringLiteral("Isha"), QStringLiteral("9100000021"));
    ludotable::Peer peer(server, account, QStringLiteral("Isha"));
    ASSERT_TRUE(peer.waitConnected());
    ASSERT_TRUE(ludotable::enterRoom(app, QStringLiteral("journey-duel"), true, 2));
    ASSERT_TRUE(peer.join(QStringLiteral("journey-duel")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().ludo().rooms().room().players.size() == 2; }));
    // The other board is up before this one: its ready is held for the board.
    peer.raise(wire::BoardReady, wire::Content::integer(0));
    QSignalSpy heard(&peer.rooms(), &RoomService::eventReceived);
    ludotable::Table duel;
    ASSERT_TRUE(ludotable::openBoard(app, duel));
    GameGUIController *game = board(app);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(app.waitFor([&] { return !game->waiting(); }));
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
    ASSERT_EQ(match.seatCount(), 2);
    const int mine = match.myIndex();
    const int theirs = 1 - mine;
    EXPECT_EQ(game->firstPrize(), QStringLiteral("100"));
    EXPECT_TRUE(game->secondPrize().isEmpty());
    // The share carries the store link after the text.
    ASSERT_TRUE(app.tap(QStringLiteral("Share")));
    EXPECT_TRUE(device.calls.contains(
        QStringLiteral("share:Play Ludo Kelvara ") + app.client().config().settings().BaseUrl.toString()))
        << device.calls.join(QLatin1Char(' ')).toStdString();

    // A move of the own seat forged by the other player is dropped; its own
    // turn, written ahead, waits for its seat and is then replayed.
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
