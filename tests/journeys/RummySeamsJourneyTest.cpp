// Where the rummy tables meet the rest of the app: a player who already sits
// at a table is taken to it from that family's list, and Back at the table
// says goodbye to the server and returns to the home on its answer.
#include "RummyJourney.h"

using namespace rummyjourney;

namespace {
struct SeatedCase
{
    const char *family; // the server's table family
    const char *list;   // the list scene that finds the seat
    const char *table;  // the table scene it opens
    const char *nameSpace;
};
} // namespace

TEST(RummySeamsJourney, EachRummyListTakesASeatedPlayerToHisTableAndBackLeavesForTheHome)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QString me = app.client().config().GetId();
    const SeatedCase cases[] = {
        {"point_rummy", "Join_Table", "Rummy_13", "/rummy"},
        {"pool_rummy", "Join_Table(Pool)", "Pool_Rummy", "/rummy_pool"},
        {"deal_rummy", "Join_Table(Deal)", "DealRummy", "/rummy_deal"},
    };
    for (const SeatedCase &c : cases) {
        SCOPED_TRACE(c.list);
        const QString family = QString::fromLatin1(c.family);
        server.control(QStringLiteral("seat"),
            QJsonObject{{QStringLiteral("user_id"), me}, {QStringLiteral("family"), family},
                {QStringLiteral("boot_value"), QStringLiteral("50")},
                {QStringLiteral("no_of_players"), QStringLiteral("6")}, {QStringLiteral("seated"), true}});
        app.client().scenes().open(QString::fromLatin1(c.list));
        ASSERT_TRUE(app.waitForScene(QString::fromLatin1(c.table)));
        const TableChoices &choices = app.client().choices();
        if (family == QLatin1String("point_rummy")) {
            EXPECT_EQ(choices.rum.no_of_players, QStringLiteral("6"));
            EXPECT_EQ(choices.rum.boot_value, QStringLiteral("50"));
        } else if (family == QLatin1String("pool_rummy")) {
            EXPECT_EQ(choices.pool_data.no_of_players, QStringLiteral("6"));
            EXPECT_EQ(choices.pool_data.boot_value, QStringLiteral("50"));
        } else {
            // The deal lobby always returns as one of two.
            EXPECT_EQ(choices.deal.no_of_players, QStringLiteral("2"));
            EXPECT_EQ(choices.deal.boot_value, QStringLiteral("50"));
        }
        ASSERT_TRUE(app.waitFor([&] { return table(app) && !table(app)->seats().isEmpty(); }, 10000));
        ASSERT_TRUE(app.waitFor(
            [&] { return emitted(server, QString::fromLatin1(c.nameSpace)).contains(QStringLiteral("get-table")); }));
        app.settle(600);
        ASSERT_TRUE(app.tap(QStringLiteral("Back")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 5000));
        EXPECT_TRUE(emitted(server, QString::fromLatin1(c.nameSpace)).contains(QStringLiteral("leave-table")));
        // The seat is given up: the home stays the home.
        app.settle(1500);
        EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));
        while (app.find(QStringLiteral("Close"))) {
            app.tap(QStringLiteral("Close"));
            app.settle(500);
        }
    }
}
