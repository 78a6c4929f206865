// The deal table: the lobby, a series of two deals with the points between
// them, the final text; the declare checks of the hand; the return to a seat.
#include "RummyJourney.h"

#include "Panels.h"
#include "PointsPanel.h"

using namespace rummyjourney;

namespace {
constexpr const char *Winning = "RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK";
// Thirteen ranks, no two cards that meld.
constexpr const char *BotHand = "RPA RP3 RP7 RP10 BL4 BL6 BLJ RS6 RS8 RSQ BP5 BP9 BPK";

// From the home to a deal table of two.
void openDealTable(UiDriver &app)
{
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deal Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table(Deal)")));
    ASSERT_TRUE(app.tap(QStringLiteral("Boot 10")));
    ASSERT_TRUE(app.tap(QStringLiteral("2 players")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DealRummy")));
}
} // namespace

TEST(DealRummyJourney, TwoDealsWithThePointsBetweenThenTheFinalText)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deal Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table(Deal)")));
    // Players before a boot value: the table does not open.
    ASSERT_TRUE(app.tap(QStringLiteral("2 players")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Please Select Rounds")));
    EXPECT_EQ(app.scene(), QStringLiteral("Join_Table(Deal)"));
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));

    const QString name = app.client().config().GetName();
    QJsonObject stack = stackDeal(server, app, Winning, "RS9");
    ASSERT_NO_FATAL_FAILURE(openDealTable(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    EXPECT_EQ(table(app)->title(), QStringLiteral("Deal Rummy"));
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Winner"), 20000));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("New game starts in 13!"), 5000));
    ASSERT_TRUE(app.waitFor([&] { return !table(app)->resultShown(); }, 16000));
    EXPECT_EQ(emitted(server, QStringLiteral("/rummy_deal")).count(QStringLiteral("start-game")), 1);

    // Between the deals: the points of the first.
    ASSERT_TRUE(app.tap(QStringLiteral("Points")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current() == QLatin1String("RummyPoints"); }));
    auto *points = qobject_cast<PointsPanel *>(app.client().services().panels.manager());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->headers().value(0), QStringLiteral("Player 1 ") + name);
    EXPECT_EQ(points->rows().size(), 1);
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current().isEmpty(); }));

    // The bot opens the second deal and takes the deck's first card; the
    // deal brings the Drop button back.
    stack = stackDeal(server, app, Winning, "BPQ RS9");
    botOpensFromDeck(server, app);
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
    EXPECT_TRUE(app.find(QStringLiteral("Drop")));
    ASSERT_NO_FATAL_FAILURE(finishWith(app, QStringLiteral("Card RS9")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Congratulations!! You won!"), 20000));
    app.settle(16000);
    EXPECT_TRUE(table(app)->resultShown()) << "no countdown after the series";
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 5000));
}

// The bot declares: Declare shows for the player's own show, and Drop stays
// beside it, so that he may still drop instead.
TEST(DealRummyJourney, AnotherPlayersDeclareKeepsDropBesideDeclare)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QString me = app.client().config().GetId();
    const QJsonObject stack = stackDeal(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "BL9 RS6");
    ASSERT_NO_FATAL_FAILURE(openDealTable(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, "RP7 RP8 RP9 BL4 BL5 BL6 RS10 RSJ RSQ RSK RPA BLA BPA"));
    EXPECT_TRUE(app.find(QStringLiteral("Drop")));
    // The bot's next turn: the six of diamonds from the deck, thrown on the
    // finish desk with a winning hand.
    QJsonObject script = userOnly(me);
    script.insert(QStringLiteral("moves"),
        QJsonArray{QJsonObject{{QStringLiteral("take"), QStringLiteral("deck")},
            {QStringLiteral("drop"), QStringLiteral("drawn")}, {QStringLiteral("declare"), true}}});
    server.control(QStringLiteral("rummy-script"), script);
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    ASSERT_TRUE(app.drag(QStringLiteral("Card BL3"), centreOf(app, QStringLiteral("Open pile"))));

    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare"), 20000));
    ASSERT_TRUE(app.find(QStringLiteral("Drop")));
    ASSERT_TRUE(app.tap(QStringLiteral("Drop")));
    EXPECT_TRUE(app.waitFor(
        [&] { return emitted(server, QStringLiteral("/rummy_deal")).contains(QStringLiteral("pack-game")); }));
}

TEST(DealRummyJourney, DeclareChecksThenTheLobbyReturnsToTheSeat)
{
    DevServer server;
    {
        UiDriver app(server);
        ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
        // Every group valid once RS7 joins the diamonds, but no pure sequence.
        const QJsonObject stack = stackDeal(server, app, "RP2 RP4 RP5 BL2 BL7 BL8 RS2 RS9 RS10 BP2 BPJ BPQ BPK", "RS7");
        ASSERT_NO_FATAL_FAILURE(openDealTable(app));
        ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, BotHand));
        ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));

        // RS7 spoils the clubs: the declare is refused at once.
        ASSERT_TRUE(app.drag(QStringLiteral("Card RS7"), centreOf(app, QStringLiteral("Card BL8"))));
        app.settle(500);
        ASSERT_TRUE(app.drag(QStringLiteral("Card RS7"), centreOf(app, QStringLiteral("Finish desk"))));
        ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
        ASSERT_TRUE(
            app.waitForControl(QStringLiteral("Wrong Declare, Please declare ony after all the groups are valid")));
        ASSERT_TRUE(app.waitFor([&] { return !hand(app)->finished() && hand(app)->hand().size() == 14; }));
        EXPECT_FALSE(emitted(server, QStringLiteral("/rummy_deal")).contains(QStringLiteral("drop-card")));

        // With the diamonds every group is valid: sent, then refused by the hand.
        app.settle(600);
        ASSERT_TRUE(app.drag(QStringLiteral("Card RS7"), centreOf(app, QStringLiteral("Card RS10"))));
        app.settle(500);
        ASSERT_TRUE(app.drag(QStringLiteral("Card RS7"), centreOf(app, QStringLiteral("Finish desk"))));
        ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
        ASSERT_TRUE(app.waitForControl(QStringLiteral("Cannot accept wrong declare"), 5000));
        ASSERT_TRUE(app.waitFor([&] { return hand(app)->hand().size() == 13; }));
        EXPECT_FALSE(emitted(server, QStringLiteral("/rummy_deal")).contains(QStringLiteral("declare")));
        // Play goes on: the turn passes to the bot.
        ASSERT_TRUE(app.waitFor([&] { return !hand(app)->ischaal(); }, 8000));
    }
    // A new start of the app: the deal lobby finds the seat and goes back to it.
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Deal Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DealRummy")));
    EXPECT_EQ(app.client().choices().deal.no_of_players, QStringLiteral("2"));
    EXPECT_EQ(app.client().choices().deal.boot_value, QStringLiteral("10"));
}

TEST(DealRummyJourney, TheTableListsDealPanelHostsTheSameChoices)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Deal Rummy")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current() == QLatin1String("DealLobby"); }));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Boot 50")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Boot 50")));
    ASSERT_TRUE(app.tap(QStringLiteral("2 players")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DealRummy")));
    EXPECT_TRUE(app.client().services().panels.current().isEmpty());
    EXPECT_EQ(app.client().choices().deal.boot_value, QStringLiteral("50"));
    ASSERT_TRUE(app.waitFor([&] { return table(app) && !table(app)->seats().isEmpty(); }));
}
