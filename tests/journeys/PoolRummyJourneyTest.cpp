// The pool table of two: the totals decide between the next deal, the
// player's elimination and his win.
#include "RummyJourney.h"

#include "Panels.h"
#include "PointsPanel.h"

using namespace rummyjourney;

namespace {
// Thirteen cards that already form four runs, 4-5-6, 7-8-9, 3-4-5 and 10-J-Q-K, so the player can
// finish with the first card he draws by throwing that same card. The deals below put RS9 on the
// deck for it.
constexpr const char *Winning = "RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK";
// Thirteen cards without a run or a set: no two with the same prefix are neighbours, and the one
// rank held twice is the 6. The bot is therefore left with points when the player finishes. BPK is
// in the player's hand too, so the deal needs more than one pack.
constexpr const char *BotHand = "RPA RP3 RP7 RP10 BL4 BL6 BLJ RS6 RS8 RSQ BP5 BP9 BPK";

// Starts from the home and ends seated at the first table listed. With players null the table size
// stays as the screen has it. A failed ASSERT returns from this helper alone, so callers wrap it
// in ASSERT_NO_FATAL_FAILURE to stop the test as well.
void joinPool(UiDriver &app, const char *players = nullptr)
{
    // The home's popups shut first. It keeps the rummy games open once shown;
    // a tap while it still comes in is tried once more.
    app.settle(1000);
    // One popup can stand behind another, so this goes on until no Close is left.
    while (app.find(QStringLiteral("Close"))) {
        app.tap(QStringLiteral("Close"));
        app.settle(500);
    }
    // The first pass taps Rummy only if the pool game is not on show yet; the second taps it
    // regardless. The results of the taps and the wait are dropped, because the scene check after
    // the loop decides.
    for (int attempt = 0; attempt < 2 && app.scene() != QLatin1String("Join_Table(Pool)"); ++attempt) {
        if (!app.find(QStringLiteral("Pool Rummy")) || attempt > 0)
            app.tap(QStringLiteral("Rummy"));
        app.tap(QStringLiteral("Pool Rummy"));
        app.waitForScene(QStringLiteral("Join_Table(Pool)"), 5000);
    }
    ASSERT_EQ(app.scene(), QStringLiteral("Join_Table(Pool)"));
    if (players) {
        ASSERT_TRUE(app.waitForControl(QString::fromLatin1(players)));
        ASSERT_TRUE(app.tap(QString::fromLatin1(players)));
        app.settle(600);
    }
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 1")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Join table 1")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Pool_Rummy")));
}

// The totals the server carries into the end of this deal.
void setTotals(DevServer &server, const QString &me, const QJsonObject &totals)
{
    // Totals are keyed by user id, and one call can set several players. Call it after the deal
    // has started and before it is finished, so that the points of that finish are added to these
    // numbers.
    QJsonObject body = userOnly(me);
    body.insert(QStringLiteral("totals"), totals);
    ASSERT_TRUE(server.control(QStringLiteral("rummy-totals"), body)[QStringLiteral("ok")].toBool());
}
} // namespace

// Each round runs in the same order: stack the deal, start it, set the totals, finish. The player
// wins every deal here and so adds nothing to his own total, which makes 100 and 101 exact tests
// of the limit.
TEST(PoolRummyJourney, OneHundredPlaysOnOneHundredAndOneLosesThenTheOpponentPassesAndThePlayerWins)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QString me = app.client().config().GetId();
    QJsonObject stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(joinPool(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    EXPECT_EQ(table(app)->seatCount(), 2);
    ASSERT_NO_FATAL_FAILURE(setTotals(server, me, QJsonObject{{me, 100}}));
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("New game starts in 13!"), 20000)) << "a total of 100 plays on";
    // The countdown has just been seen at 13, so 16 seconds let it run out with 3 to spare. The
    // next deal is set up once the result has closed.
    ASSERT_TRUE(app.waitFor([&] { return !table(app)->resultShown(); }, 16000));

    // The bot opens the second deal from the deck.
    stack = stackDeal(server, app, Winning, "BPQ RS9");
    // The bot's draw takes BPQ off the deck, which leaves RS9 for the player. Without a card in
    // front, the bot would take the RS9 that finishWith needs.
    botOpensFromDeck(server, app);
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    // One above the total that played on. He wins this deal too, yet the total alone puts him out.
    ASSERT_NO_FATAL_FAILURE(setTotals(server, me, QJsonObject{{me, 101}}));
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Better Luck Next Time!! You Exceeded 100 points"), 20000));
    EXPECT_TRUE(table(app)->finalShown());
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 5000));

    // A second game: the bot passes 100.
    app.settle(800);
    stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(joinPool(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    QJsonObject script = userOnly(me);
    script.insert(QStringLiteral("moves"), QJsonArray{});
    // The script holds no moves; it is sent for the reply, whose bot_id is the key for the bot's
    // total.
    const QString bot = server.control(QStringLiteral("rummy-script"), script)[QStringLiteral("bot_id")].toString();
    // The bot stands exactly on the limit, so a single point from its losing hand takes it past
    // 100.
    ASSERT_NO_FATAL_FAILURE(setTotals(server, me, QJsonObject{{bot, 100}}));
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Congratulations!! You Won the Game"), 20000));
    app.settle(2000);
    EXPECT_TRUE(table(app)->resultShown()) << "no countdown after a win";
}

// The field shrinks from six seats to three players and then to two, by totals alone. The checks
// at the end rely on bots[1] being the one bot never given a total.
TEST(PoolRummyJourney, ThreeDealtInOneBotEliminatedTheOtherTwoPlayOnWithTheirColumns)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QString me = app.client().config().GetId();
    QJsonObject stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(joinPool(app, "6 Players"));
    // The scene can be up before the first status is in, so both the table and its six rows are
    // awaited.
    ASSERT_TRUE(app.waitFor([&] { return table(app) && table(app)->lastStatus().table_users.size() == 6; }, 10000));
    EXPECT_EQ(table(app)->seatCount(), 6);
    // Three of the five bots are out before the first deal: three players are dealt in.
    QStringList bots;
    for (const TableUser &user : table(app)->lastStatus().table_users) {
        if (user.user_id != me)
            bots.append(user.user_id);
    }
    // Stops here if a bot is missing, since the next line indexes up to bots[4].
    ASSERT_EQ(bots.size(), 5);
    ASSERT_NO_FATAL_FAILURE(setTotals(server, me, QJsonObject{{bots[2], 101}, {bots[3], 101}, {bots[4], 101}}));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, nullptr));
    ASSERT_EQ(table(app)->lastStatus().game_users.size(), 3);

    // The first bot ends the deal above 100, the second well below.
    ASSERT_NO_FATAL_FAILURE(setTotals(server, me, QJsonObject{{bots[0], 99}}));
    // From 99, a loss of 2 points already makes 101 and puts the first bot out.
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("New game starts in 13!"), 20000)) << "two players left play on";
    ASSERT_TRUE(app.waitFor([&] { return !table(app)->resultShown(); }, 16000));

    stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, nullptr));
    const QList<GameUser> dealt = table(app)->lastStatus().game_users;
    ASSERT_EQ(dealt.size(), 2);
    // Order matters here: the player's row comes first and the surviving bot's last, and the
    // panel's headers are compared in that same order.
    EXPECT_EQ(dealt.first().user_id, me);
    EXPECT_EQ(dealt.last().user_id, bots[1]);

    ASSERT_TRUE(app.tap(QStringLiteral("Points")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current() == QLatin1String("RummyPoints"); }));
    // The cast is valid only once RummyPoints is the current panel, hence the wait before it.
    auto *points = qobject_cast<PointsPanel *>(app.client().services().panels.manager());
    ASSERT_TRUE(points);
    ASSERT_EQ(points->headers().size(), 2);
    EXPECT_TRUE(points->headers().first().endsWith(app.client().config().GetName()));
    EXPECT_TRUE(points->headers().last().endsWith(dealt.last().name));
    // One row for the one deal that has ended; the second is still being played.
    EXPECT_EQ(points->rows().size(), 1);
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
}

// A pool table that no longer seats the player answers without his row: the
// table stays, its seats show the rows as they come and the turn's ring and
// seconds are on the seat whose turn it is.
TEST(PoolRummyJourney, AStatusWithoutThePlayerKeepsTheTableWithTheOthersSeats)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QString me = app.client().config().GetId();
    const QJsonObject stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(joinPool(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    // The bot sits its turn out, so that the turn stays on it.
    QJsonObject script = userOnly(me);
    script.insert(QStringLiteral("moves"), QJsonArray{QJsonObject{{QStringLiteral("idle"), true}}});
    const QString bot = server.control(QStringLiteral("rummy-script"), script)[QStringLiteral("bot_id")].toString();
    QString botName;
    for (const TableUser &user : table(app)->lastStatus().table_users) {
        // The script's reply gives an id, while the seats and their controls are labelled by name.
        if (user.user_id == bot)
            botName = user.name;
    }
    ASSERT_FALSE(botName.isEmpty());
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    // Throwing the drawn card on the open pile ends the turn without ending the deal, so the turn
    // passes to the bot.
    ASSERT_TRUE(app.drag(QStringLiteral("Card RS9"), centreOf(app, QStringLiteral("Open pile"))));
    ASSERT_TRUE(app.waitFor([&] { return table(app)->lastStatus().chaal == bot; }, 10000));

    QJsonObject watching = userOnly(me);
    ASSERT_TRUE(server.control(QStringLiteral("rummy-watching"), watching)[QStringLiteral("ok")].toBool());
    // Two were seated, so a single row means that the player's own is gone and the bot's is left.
    ASSERT_TRUE(app.waitFor([&] { return table(app)->lastStatus().table_users.size() == 1; }));
    EXPECT_EQ(app.scene(), QStringLiteral("Pool_Rummy"));
    // The bot's row now fills the first seat. Reading with value() gives an empty map if a seat is
    // missing, so the checks fail instead of the test crashing.
    const QVariantMap first = table(app)->seats().value(0).toMap();
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), botName);
    EXPECT_TRUE(first.value(QStringLiteral("turn")).toBool());
    EXPECT_FALSE(table(app)->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool());
    EXPECT_TRUE(app.find(QStringLiteral("Seat ") + botName));
    EXPECT_TRUE(app.find(QStringLiteral("Empty seat")));
    EXPECT_FALSE(app.find(QStringLiteral("Seat ") + app.client().config().GetName()));
    // The seconds beside the bot's ring are the server's.
    ASSERT_TRUE(app.waitFor([&] {
        // Read once per try, so that the number and the label looked for belong to the same
        // second.
        const int left = table(app)->chaaltimer();
        return left > 0 && app.find(QStringLiteral("%1 seconds left").arg(left));
    }));
}
