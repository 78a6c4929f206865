#include "TeenPattiSocketManager.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

namespace {

TeenPattiSocketManager *table(UiDriver &app)
{
    return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager());
}

} // namespace

// Join from the lobby, play blind, See, chaal 2x and Show (or side show),
// watch the winner and the next countdown, and leave.
TEST(TeenPattiJourney, PlayAGameToItsWinnerAndLeave)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(sitAtTable(app, server, QStringLiteral("Teen Patti"), QStringLiteral("Join table 2"),
        QStringLiteral("TeenPatti_GamePlay")));
    TeenPattiSocketManager *t = table(app);
    ASSERT_TRUE(t);
    ASSERT_TRUE(app.waitFor([&] { return t->TPresponseData().game_status == 1; }, 20000));
    const auto seats = t->seats();
    EXPECT_EQ(seats.at(0).toMap().value(QStringLiteral("userId")).toString(), app.client().config().GetId());
    EXPECT_EQ(t->rules().value(0), QStringLiteral("1. Boot Value - 5.00"));

    // A blind stake at the doubled amount on the first turn.
    ASSERT_TRUE(app.waitFor(
        [&] { return app.find(QStringLiteral("Blind 2x 10")) || t->TPresponseData().game_status == 2; }, 30000));
    if (app.find(QStringLiteral("Blind 2x 10"))) {
        ASSERT_TRUE(app.tap(QStringLiteral("Blind 2x 10")));
        ASSERT_TRUE(app.waitFor([&] {
            const auto &log = t->TPresponseData().game_log;
            return !log.isEmpty() && log.first().user_id == app.client().config().GetId()
                && log.first().action == QLatin1String("chaal");
        }));
        EXPECT_EQ(t->TPresponseData().game_log.first().plus, QStringLiteral("1"));
    }
    // See and Pack stay once the cards are known.
    ASSERT_TRUE(app.tap(QStringLiteral("See")));
    ASSERT_TRUE(app.waitFor([&] { return !t->handLabel().isEmpty() || t->TPresponseData().game_status == 2; }));
    if (t->TPresponseData().game_status == 1) {
        app.settle(300);
        EXPECT_TRUE(app.find(QStringLiteral("See")));
        EXPECT_TRUE(app.find(QStringLiteral("Pack")));
    }
    // Then Show or Side Show whenever the turn comes, until the game ends.
    ASSERT_TRUE(app.waitFor(
        [&] {
            for (const char *name : {"Show", "Side Show"})
                if (app.find(QString::fromLatin1(name)))
                    app.tap(QString::fromLatin1(name));
            return t->TPresponseData().game_status == 2;
        },
        90000));
    const auto winners = [&] {
        int crowned = 0;
        for (const QVariant &seat : t->seats())
            crowned += seat.toMap().value(QStringLiteral("winner")).toBool();
        return crowned;
    };
    ASSERT_TRUE(app.waitFor([&] { return winners() == 1; }, 20000));
    // The table is cleared before the countdown to the next game.
    ASSERT_TRUE(app.waitFor([&] { return t->countdown() > 0; }, 20000));
    EXPECT_EQ(winners(), 0);
    ASSERT_TRUE(app.waitFor([&] { return t->TPresponseData().game_status == 1; }, 20000));

    EXPECT_EQ(server.control(QStringLiteral("sockets"))[QStringLiteral("/teenpatti")].toInt(), 1);
    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // The table's connection goes with its screen.
    const auto links = [&] { return server.control(QStringLiteral("sockets"))[QStringLiteral("/teenpatti")].toInt(); };
    EXPECT_TRUE(app.waitFor([&] { return links() == 0; }, 5000)) << links();
}
