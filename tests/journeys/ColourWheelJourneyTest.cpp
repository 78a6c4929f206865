/*
 * Plays one round of the colour wheel through the real screen against a DevServer, with the
 * outcome forced and the round clock moved by control commands. Two taps place bets, the socket
 * server's posts show what was sent, and the coin table, toast, wallet and last-results strip show
 * how the win comes back. Order matters: betting must be open before the taps, and the outcome is
 * forced before the clock goes to the decision.
 */
#include "CPSocketManager.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
void roundClock(DevServer &server, const char *to)
{
    // The command moves the server's clock only; the app learns of it later, so callers follow it
    // with a waitFor on the game's state.
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("color_wheel")}, {QStringLiteral("to"), QLatin1String(to)}});
}
// The texts of the last-results strip's slots, newest first.
QStringList stripTexts(const UiDriver &app)
{
    QStringList out;
    QQuickItem *strip = app.find(QStringLiteral("Last results"));
    // An empty list makes value(0) an empty string, so a poll made before the strip exists just
    // fails and is tried again.
    if (!strip)
        return out;
    // A lambda that calls itself needs a named std::function, captured by reference. Parents come
    // before children, and siblings keep their childItems order.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->inherits("QQuickText"))
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(strip);
    return out;
}
} // namespace

// Bet on 5 and on red; red wins: both coins fly back, the win is toasted
// and the balance follows. Bets and the result go to the socket server's
// base, the balance refresh to the API base.
TEST(ColourWheelJourney, ARedWinPaysThePocketAndTheColour)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.client().scenes().open(QStringLiteral("Color_Prediction"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Color_Prediction")));
    auto *game = qobject_cast<CPSocketManager *>(app.client().scenes().manager());
    ASSERT_TRUE(game);
    roundClock(server, "next");
    ASSERT_TRUE(app.waitFor([&] { return game->betOpen() && !game->roundId().isEmpty(); }, 12000));
    server.control(QStringLiteral("force-outcome"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("color_wheel")},
            {QStringLiteral("winning"), QStringLiteral("12")}});

    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("5")));
    ASSERT_TRUE(app.tap(QStringLiteral("RED")));
    ASSERT_TRUE(app.waitFor([&] { return game->coins()->count() == 2; }));
    const auto bets = server.socketPosts(QStringLiteral("/api/ColorPrediction/place_bet"));
    // Stops the test before bets[0] and bets[1] are indexed.
    ASSERT_EQ(bets.size(), 2);
    // Fields are read by position: 0 to 2 are user_id, token and game_id, as the result check
    // below uses them, and 3 is the spot. RED travels as code 12, the forced winner.
    EXPECT_EQ(bets[0][3].second, QStringLiteral("5"));
    EXPECT_EQ(bets[1][3].second, QStringLiteral("12"));
    // Two chips of 100 are already off: 10000 - 200 = 9800.
    EXPECT_EQ(app.client().config().GetWallet(), QStringLiteral("9800.00"));

    // Counted before the decision, so that only a refresh caused by the result can raise the
    // number.
    const qsizetype refreshes = server.posts(QStringLiteral("/api/User/profile")).size();
    roundClock(server, "decided");
    ASSERT_TRUE(app.waitFor([&] { return game->wheelWinning() == 12; }, 8000));
    ASSERT_TRUE(app.waitFor(
        [&] {
            const auto &coins = game->coins()->coins();
            // The size test comes first and keeps the two indexes in range.
            return coins.size() == 2 && coins[0].stage == CoinTable::Stage::Payout
                && coins[1].stage == CoinTable::Stage::Payout;
        },
        8000));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("congratulation!! You Won 400"), 8000));
    // 9800 + 400 = 10200: the toast's amount is the whole payout, stakes not added again.
    EXPECT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("10200.00"); }));
    // The round the screen saw decided before this one has its result asked for too.
    const auto results = server.socketPosts(QStringLiteral("/api/ColorPrediction/get_result"));
    // Lists compare whole, in order and length, so an extra or moved field would give 0, and a
    // second request for this round 2.
    EXPECT_EQ(results.count(QList<QPair<QString, QString>>{{QStringLiteral("user_id"), bets[0][0].second},
                  {QStringLiteral("token"), bets[0][1].second}, {QStringLiteral("game_id"), bets[0][2].second}}),
        1);
    const auto refreshed = server.posts(QStringLiteral("/api/User/profile"));
    ASSERT_GT(refreshed.size(), refreshes);
    EXPECT_EQ(refreshed.last()[1], qMakePair(QStringLiteral("app_version"), QStringLiteral("1")));
    EXPECT_TRUE(app.waitFor([&] { return game->ownBalance() == QLatin1String("10.2k"); }));
    // The last-results strip shows the code that won, not a letter for it.
    EXPECT_TRUE(app.waitFor([&] { return stripTexts(app).value(0) == QLatin1String("12"); }))
        << stripTexts(app).join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(app.tap(QStringLiteral("Results history")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Close")));
    app.settle(500);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}
