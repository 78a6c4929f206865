/*
 * Drives the colour prediction rooms through their screen and checks the CPV_Socket_Manager behind
 * it against the posts the DevServer received. Each test opens the rooms, waits until betting is
 * open with a known period, and then steers the 30-second room's clock. Bets go through the panel
 * by betThroughPanel, and accepted ones show up as markers keyed by the bet's code. The period
 * ties the steps together: it names the round in the bet, in the result and in the details.
 */
#include "CPV_Socket_Manager.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Sends an action with the game and one further field, which is all that the clock and outcome
// calls here need.
void control(DevServer &server, const char *action, const char *game, const char *key, const char *value)
{
    server.control(QLatin1String(action),
        QJsonObject{{QStringLiteral("game"), QLatin1String(game)}, {QLatin1String(key), QLatin1String(value)}});
}

// Gives null if sign-in or the scene fails, and also if the scene's manager is of another type, so
// callers check it before use.
CPV_Socket_Manager *openRooms(UiDriver &app, DevServer &server)
{
    if (!app.signIn(server))
        return nullptr;
    app.client().scenes().open(QStringLiteral("ColorVerticle"));
    if (!app.waitForScene(QStringLiteral("ColorVerticle")))
        return nullptr;
    return qobject_cast<CPV_Socket_Manager *>(app.client().scenes().manager());
}

// Opens the bet panel on a code and confirms unit times multiplier.
bool betThroughPanel(UiDriver &app, const QString &code, const QString &unit, int times)
{
    if (!app.tap(QStringLiteral("Bet ") + code) || !app.waitForControl(QStringLiteral("Confirm bet")))
        return false;
    app.settle(350);
    if (!app.tap(QStringLiteral("Unit ") + unit))
        return false;
    // The panel starts at one times the unit, so the loop taps Plus once less than times: 10 times
    // 3 takes two taps and bets 30.
    for (int i = 1; i < times; ++i)
        app.tap(QStringLiteral("Plus"));
    return app.tap(QStringLiteral("Confirm bet"));
}

} // namespace

// Big at 10 times 3; small is then refused by the screen; the win panel
// closes by itself and the bet's details show the bet's own period.
TEST(ColourRoomsJourney, BigIsTakenSmallRefusedResultAndDetails)
{
    DevServer server;
    UiDriver app(server);
    CPV_Socket_Manager *game = openRooms(app, server);
    ASSERT_TRUE(game);
    // Both are needed: the period is compared with the posted bet below, so it must be known
    // before the panel is used.
    ASSERT_TRUE(app.waitFor([&] { return game->betOpen() && !game->period().isEmpty(); }, 12000));
    control(server, "force-outcome", "color_30s", "winning", "7");
    // Kept as a copy because the manager moves on to a new period, while the result and the
    // details must still name this one.
    const QString period = game->period();

    ASSERT_TRUE(betThroughPanel(app, QStringLiteral("Big"), QStringLiteral("10"), 3));
    ASSERT_TRUE(
        app.waitFor([&] { return game->markers().value(QStringLiteral("15")).toString() == QLatin1String("30"); }));
    // Bets and results go to the socket server's base, the lists to the API base.
    const auto bets = server.socketPosts(QStringLiteral("/api/ColorPrediction/place_bet"));
    // The fields are read by position: 2 is the period, 3 the code, which is 15 for Big, and 4 the
    // whole stake of 30. The wallet then stands at 10000 - 30.
    ASSERT_EQ(bets.size(), 1);
    EXPECT_EQ(bets[0][2].second, period);
    EXPECT_EQ(bets[0][3].second, QStringLiteral("15"));
    EXPECT_EQ(bets[0][4].second, QStringLiteral("30"));
    EXPECT_EQ(app.client().config().GetWallet(), QStringLiteral("9970.00"));

    app.settle(400);
    ASSERT_TRUE(app.tap(QStringLiteral("Bet Small")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("You cannot place the bet on Small")));
    EXPECT_FALSE(game->panelShown());
    EXPECT_EQ(server.socketPosts(QStringLiteral("/api/ColorPrediction/place_bet")).size(), 1);

    // Ends the betting with the forced 7, which counts as big. The bet of 30 pays 60, so the
    // wallet goes from 9970.00 to 10030.00.
    control(server, "round-clock", "color_30s", "to", "decided");
    ASSERT_TRUE(app.waitFor([&] { return game->highlight() == 7; }, 5000));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("congratulation!! You Won 60"), 8000));
    EXPECT_EQ(game->result().value(QStringLiteral("kind")).toString(), QStringLiteral("win"));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("AutoClose in 2 Seconds")));
    // The period has to be read while the panel is still up, since the result is emptied when it
    // closes.
    EXPECT_EQ(game->result().value(QStringLiteral("period")).toString(), QStringLiteral("Period: 30 Sec ") + period);
    ASSERT_TRUE(app.waitFor([&] { return game->result().isEmpty(); }, 5000));
    EXPECT_TRUE(game->markers().isEmpty());
    EXPECT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("10030.00"); }));
    const auto results = server.socketPosts(QStringLiteral("/api/ColorPrediction/get_result"));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0][2], qMakePair(QStringLiteral("game_id"), period));
    EXPECT_FALSE(server.posts(QStringLiteral("/api/User/profile")).isEmpty());

    // The new round has its own period; the details still show the bet's.
    control(server, "round-clock", "color_30s", "to", "next");
    ASSERT_TRUE(app.waitFor([&] { return game->betOpen() && game->period() != period; }, 15000));
    ASSERT_TRUE(app.waitFor([&] { return !game->history()->myHistory().isEmpty(); }));
    const QVariantMap row = game->history()->myHistory().first().toMap();
    EXPECT_EQ(row.value(QStringLiteral("outcome")).toString(), QStringLiteral("SUCCESS"));
    // The row's name holds the bet's period and its place in the list, so the tap finds this bet
    // even though a new round is running.
    ASSERT_TRUE(app.tap(QStringLiteral("Bet ") + period + QStringLiteral(" row 0")));
    ASSERT_TRUE(app.waitFor([&] { return game->history()->detailsShown(); }));
    const QStringList details = game->history()->details();
    ASSERT_EQ(details.size(), 10);
    EXPECT_EQ(details[1], period);
    EXPECT_EQ(details[5], QStringLiteral("7"));
    EXPECT_EQ(details[6], QStringLiteral("Passed"));
    EXPECT_EQ(details[9], QStringLiteral("big"));
    const auto asked = server.posts(QStringLiteral("/api/ColorPrediction/get_bet_details"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].first, QStringLiteral("user_id"));
    EXPECT_EQ(asked[0][1].first, QStringLiteral("bet_id"));
    app.settle(500);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle(500);
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// A switch to 5 minutes in the last seconds of the 30-second room starts
// afresh; a bet there survives a resume; add cash opens at home.
TEST(ColourRoomsJourney, SwitchLateBetResumeAndAddCash)
{
    DevServer server;
    UiDriver app(server);
    CPV_Socket_Manager *game = openRooms(app, server);
    ASSERT_TRUE(game);
    ASSERT_TRUE(app.waitFor([&] { return game->betOpen() && !game->period().isEmpty(); }, 12000));
    control(server, "round-clock", "color_30s", "to", "last");
    ASSERT_TRUE(app.waitFor([&] { return game->seconds() == QLatin1String("2"); }, 5000));
    const QString oldPeriod = game->period();

    ASSERT_TRUE(app.tap(QStringLiteral("Room 5 Min")));
    // The switch clears the old room's period and countdown at once, so nothing of the 30-second
    // round can be taken for the new room's.
    EXPECT_EQ(game->gamemode(), 5);
    EXPECT_TRUE(game->period().isEmpty());
    EXPECT_TRUE(game->seconds().isEmpty());
    ASSERT_TRUE(app.tap(QStringLiteral("Bet 3")));
    EXPECT_FALSE(game->panelShown()); // betting waits for the new period

    ASSERT_TRUE(app.waitFor([&] { return game->betOpen() && !game->period().isEmpty(); }, 12000));
    EXPECT_NE(game->period(), oldPeriod);
    EXPECT_EQ(game->gametimetext(), QStringLiteral("5_Min"));
    ASSERT_TRUE(betThroughPanel(app, QStringLiteral("3"), QStringLiteral("100"), 2));
    ASSERT_TRUE(
        app.waitFor([&] { return game->markers().value(QStringLiteral("3")).toString() == QLatin1String("200"); }));
    // Each room has its own path: the 100 times 2 went to the 5-minute one, and the 30-second one
    // received no bet.
    EXPECT_EQ(server.socketPosts(QStringLiteral("/api/ColorPrediction5Min/place_bet")).size(), 1);
    EXPECT_TRUE(server.socketPosts(QStringLiteral("/api/ColorPrediction/place_bet")).isEmpty());

    game->pause();
    app.settle(300);
    game->resume();
    // The same manager must still be in charge after the resume; the pointer is used again below.
    ASSERT_TRUE(app.waitFor([&] { return app.client().scenes().manager() == game && game->betOpen(); }, 8000));
    // Leaves time for the room's messages to arrive again after the resume. The marker must then
    // still read 200, neither lost nor doubled, and stand alone.
    app.settle(2500);
    EXPECT_EQ(game->markers().value(QStringLiteral("3")).toString(), QStringLiteral("200"));
    EXPECT_EQ(game->markers().size(), 1);

    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_TRUE(app.waitFor([&] { return app.client().services().panels.current() == QLatin1String("AddCash"); }));
}
