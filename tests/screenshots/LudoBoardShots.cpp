/*
 * Pictures the ludo board in several set-ups: a table with bots, a duel against a scripted peer,
 * the result screen, and a full game between two real clients. The first three use the client
 * passed in, which goes back to the home after each, while the last one creates its own. Waiting
 * and playing are one thing here: while a condition is awaited, the own turns are played, so that
 * the game gets there at all. In the duel the peer raises its game events directly, which lets the
 * walk arrange the pawns it wants.
 */
#include "LudoBoardShots.h"

#include "Client.h"
#include "LudoPlayers.h"
#include "LudoTable.h"

#include <QVariantMap>

namespace {

// Fetched at each call, as the manager belongs to the scene open at that moment.
QObject *board(UiDriver &app)
{
    return app.client().scenes().manager();
}

// Plays the own turns by the first highlighted pawn until done() or the
// limit; the bots play their own.
bool playUntil(UiDriver &app, const std::function<bool()> &done, int ms)
{
    return app.waitFor(
        [&] {
            // Checked before any tap, so that the state being waited for isn't played past.
            if (done())
                return true;
            QObject *manager = board(app);
            // A roll and a move may fall in the same pass or in different ones, because pawns
            // become enabled when the game allows it.
            if (manager->property("dice").toMap().value(QStringLiteral("canRoll")).toBool())
                app.tap(QStringLiteral("Roll dice"));
            for (int pawn = 1; pawn <= 4; ++pawn)
                if (app.find(QStringLiteral("Pawn %1").arg(pawn))
                    && app.find(QStringLiteral("Pawn %1").arg(pawn))->isEnabled()) {
                    app.tap(QStringLiteral("Pawn %1").arg(pawn));
                    // One move for each pass. With pawn 1 disabled and pawns 2 and 3 enabled, pawn
                    // 2 is tapped and pawn 3 is left alone.
                    break;
                }
            // Returning false keeps the wait going, so the next pass sees the effect of this one's
            // taps.
            return false;
        },
        ms);
}

// Two pawns drawn on one cell.
bool stacked(UiDriver &app)
{
    // Pawns that share a cell are drawn smaller than full size. The limit lies just under 1, so a
    // rounding error in the scale doesn't count as sharing.
    for (const QVariant &pawn : board(app)->property("pawns").toList())
        if (pawn.toMap().value(QStringLiteral("scale")).toDouble() < 0.99)
            return true;
    return false;
}

// The two-player result screen, opened directly: the other player asks for a
// rematch and this one answers with a phrase.
void resultShots(UiDriver &app, DevServer &server, Shots &shots)
{
    const ludotable::Account account = ludotable::signUp(server, QStringLiteral("Kiran"), QStringLiteral("9100000012"));
    ludotable::Peer peer(server, account, QStringLiteral("Kiran"));
    shots.expect(peer.waitConnected(), "result peer");
    // The client enters the room first and the peer follows. The check for two players afterwards
    // makes sure that the client itself has seen the peer arrive.
    shots.expect(ludotable::enterRoom(app, QStringLiteral("shots-result"), true, 2), "result room");
    shots.expect(peer.join(QStringLiteral("shots-result")), "result peer joined");
    shots.expect(app.waitFor([&] { return app.client().ludo().rooms().room().players.size() == 2; }), "both in");
    // No game is played here, so the match data is filled in by hand. This has to be done before
    // the scene is opened, because the result screen takes its names, pictures and prize from it.
    ludo::LudoMatch &match = app.client().ludo().match();
    match.name = app.client().config().GetName();
    match.avatar = QStringLiteral("avatar_3.png");
    // The same client has played other matches before this one, so earlier opponents are removed
    // first.
    match.opponents.clear();
    match.opponents.add(peer.actor(), QStringLiteral("Kiran"), account.id);
    // There are three places for opponents. The single one here takes the first, and the other two
    // stay empty.
    match.opponentAvatars = {QStringLiteral("avatar_5.png"), QString(), QString()};
    match.payoutCoins = 750;
    match.iWon = true;
    app.client().scenes().open(QStringLiteral("WinnerScene"));
    shots.expect(app.waitForScene(QStringLiteral("WinnerScene")), "result screen");
    peer.raise(ludo::wire::Rematch, ludo::wire::Content::integer(1));
    app.settle(600);
    app.tap(QStringLiteral("Messages"));
    shots.take(app, QStringLiteral("WinnerScene-messages"));
    app.tap(QStringLiteral("Say Good Game"));
    shots.take(app, QStringLiteral("WinnerScene"), 900);
    // The room is left explicitly, as opening the home scene is a separate step.
    app.client().ludo().rooms().leaveRoom();
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home after the result");
}

// Two real apps play a table from their menus: a capture, and the finish
// window with both places and the prize.
void tableShots(DevServer &server, Shots &shots)
{
    namespace lp = ludoplayers;
    lp::Players players(server);
    UiDriver &first = players.add();
    UiDriver &second = players.add();
    shots.expect(lp::newPlayer(first, server, QStringLiteral("Asha"), QStringLiteral("9100000031")), "first player");
    shots.expect(lp::newPlayer(second, server, QStringLiteral("Ravi"), QStringLiteral("9100000032")), "second player");
    shots.expect(lp::openMenu(first) && lp::openMenu(second), "both menus");
    shots.expect(lp::shareTable(players.list(), QStringLiteral("Play table 10")), "one table");
    first.settle();
    first.tap(QStringLiteral("Start"));
    shots.expect(lp::boardsUp(players.list()), "both boards");
    // Kept outside the condition so that it lives through all the passes and can compare one look
    // at the match with the next.
    lp::CaptureWatch watch;
    // Nothing is scripted at this table, so a capture comes when the dice bring it. The limit of
    // 300000 ms allows five minutes of play.
    shots.expect(lp::playUntil(
                     players.list(), [&] { return watch.look(*lp::board(first)->match()); }, 300000),
        "a capture");
    shots.take(first, QStringLiteral("GameScene-capture"), 350);
    // Both clients must show the finish before the picture is taken, as each one reaches it in its
    // own time.
    shots.expect(lp::playUntil(
                     players.list(), [&] { return lp::finishShown(first) && lp::finishShown(second); }, 400000),
        "the finish");
    shots.take(first, QStringLiteral("GameScene-finish-places"), 900);
    for (UiDriver *app : players.list()) {
        app->tap(QStringLiteral("Leave table"));
        shots.expect(app->waitForScene(QStringLiteral("DODAvudEduz"), 10000), "home after the table");
    }
}

} // namespace

void ludoBoardShots(UiDriver &app, DevServer &server, Shots &shots)
{
    (void)server;
    shots.expect(ludotable::enterRoom(app, QStringLiteral("shots-table"), true), "ludo room");
    ludotable::Table table;
    table.required = 4;
    table.type = ludo::GameType::FourPlayer;
    table.payout = 100;
    // The bots' numbers come from this fixed list, and the short delay keeps their turns quick, so
    // the board develops much the same way in each run.
    table.botValues = {6, 3, 6, 4, 2, 6, 5, 1, 6, 6, 2, 3, 4, 5, 6, 1, 3, 6, 2, 4};
    table.botDelays = {0.4};
    shots.expect(ludotable::openBoard(app, table), "board");
    shots.take(app, QStringLiteral("GameScene"), 1200);
    app.tap(QStringLiteral("Chat"));
    shots.take(app, QStringLiteral("GameScene-chat"));
    app.tap(QStringLiteral("Say Well played"));
    shots.take(app, QStringLiteral("GameScene-bubble"), 500);
    // The roll may be anyone's, so the own turns are played until the dice are seen rolling. The
    // picture follows after just 150 ms, while they still are.
    shots.expect(
        playUntil(
            app, [&] { return board(app)->property("dice").toMap().value(QStringLiteral("rolling")).toBool(); }, 20000),
        "rolling");
    shots.take(app, QStringLiteral("GameScene-rolling"), 150);
    app.tap(QStringLiteral("Player Ravi"));
    shots.take(app, QStringLiteral("GameScene-playerinfo"));
    app.tap(QStringLiteral("Close"));
    app.settle(500);
    app.tap(QStringLiteral("Leave"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home after leaving");
    closeAll(app);

    // Two players; the other leaves, which ends the match with the own win.
    const ludotable::Account account = ludotable::signUp(server, QStringLiteral("Isha"), QStringLiteral("9100000011"));
    // A second player without a screen, who joins the room and sends game events as told.
    ludotable::Peer peer(server, account, QStringLiteral("Isha"));
    shots.expect(peer.waitConnected(), "peer");
    shots.expect(ludotable::enterRoom(app, QStringLiteral("shots-duel"), true, 2), "duel room");
    shots.expect(peer.join(QStringLiteral("shots-duel")), "peer joined");
    // Only the prize is set; for the rest a two-player table goes by the defaults.
    ludotable::Table duel;
    duel.payout = 500;
    shots.expect(ludotable::openBoard(app, duel), "duel board");
    peer.raise(179, ludo::wire::Content::integer(0));
    // The other player's turn, once it comes: two pawns out onto one cell,
    // then a third six that passes.
    shots.expect(playUntil(
                     app, [&] { return ludoplayers::board(app)->match()->current() == 1; }, 30000),
        "their turn");
    const auto numbers = [](const QList<int> &values) { return ludo::wire::Content::numbers(values); };
    // Event 50 carries the six three times, while event 51 follows just the first two. Its first
    // number goes from 0 to 1, one for each pawn brought out, and the third six moves nothing.
    peer.raise(50, numbers({6, 1}));
    peer.raise(51, numbers({0, 1, 6}));
    peer.raise(50, numbers({6, 1}));
    peer.raise(51, numbers({1, 1, 6}));
    peer.raise(50, numbers({6, 1}));
    peer.raise(172, ludo::wire::Content::integer(1));
    // The events take time to be played out on the board, so the own turns go on until two pawns
    // are drawn as sharing a cell.
    shots.expect(playUntil(
                     app, [&] { return stacked(app); }, 30000),
        "stacked pawns");
    shots.take(app, QStringLiteral("GameScene-stacked"), 900);
    app.tap(QStringLiteral("Chat"));
    app.tap(QStringLiteral("Emoji 3"));
    // The phrase and the sender's name travel as one text, parted by a semicolon.
    peer.raise(175, ludo::wire::Content::of(QStringLiteral("Play Fast;Isha")));
    shots.take(app, QStringLiteral("GameScene-duel"), 900);
    // With two players, one leaving ends the match, so the finish window comes without a game
    // played to its end.
    peer.rooms().leaveRoom();
    shots.expect(
        playUntil(
            app, [&] { return board(app)->property("finish").toMap().value(QStringLiteral("shown")).toBool(); }, 30000),
        "finish window");
    shots.take(app, QStringLiteral("GameScene-finish"), 900);
    app.tap(QStringLiteral("Leave table"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home after the finish");
    closeAll(app);
    resultShots(app, server, shots);
    // Takes the server but not the client, since the two players of this game sign up and play in
    // clients of their own.
    tableShots(server, shots);
}
