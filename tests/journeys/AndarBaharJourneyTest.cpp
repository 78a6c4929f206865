/*
 * Plays one Andar Bahar round through the interface against a DevServer, from sign-in to leaving
 * the table. The server's clock and outcome are steered from the test: a new round is started, its
 * winner is forced once betting is open, the bet is placed, and the clock is then moved on so that
 * the result arrives. Each stage is checked on what the player sees and on the posts the server
 * recorded.
 */
#include "UiDriver.h"

#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

QJsonObject game(const char *name)
{
    return QJsonObject{{QStringLiteral("game"), QLatin1String(name)}};
}

} // namespace

// Bet on Andar through the table, see the round end with the forced winner,
// the win toast and the new balance.
TEST(AndarBaharJourney, ABetOnTheWinningSidePaysOut)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    // Moving to the next round first gives the taps below a fresh betting time, whatever point the
    // running round had reached.
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), QStringLiteral("next")}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 10000));
    // The forced winner "0" is the same code that the ANDAR bet is expected to post further down,
    // so this bet has to win.
    QJsonObject forced = game("andar_bahar");
    forced.insert(QStringLiteral("winning"), QStringLiteral("0"));
    server.control(QStringLiteral("force-outcome"), forced);

    const QString before = app.client().config().GetWallet();
    // No chip is chosen as the table opens: a tap on a side before one is
    // picked bets nothing.
    QObject *round = app.client().scenes().manager();
    EXPECT_EQ(round->property("chosenChip").toInt(), -1);
    QQuickItem *first = app.find(QStringLiteral("Chip 10"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->property("chosen").toBool());
    ASSERT_TRUE(app.tap(QStringLiteral("ANDAR")));
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 50")));
    EXPECT_TRUE(app.find(QStringLiteral("Chip 50"))->property("chosen").toBool());
    ASSERT_TRUE(app.tap(QStringLiteral("ANDAR")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() != before; }));
    // ANDAR was tapped twice, so exactly one post shows that the tap without a chip sent nothing.
    ASSERT_EQ(server.posts(QStringLiteral("/api/AnderBahar/place_bet")).size(), 1);
    const auto bet = server.posts(QStringLiteral("/api/AnderBahar/place_bet")).first();
    // Splitting the pairs lets the names be compared as a list, order included; that order also
    // fixes the indexes used below: 2 is the round's id, 3 the side and 4 the stake.
    QStringList names, values;
    for (const auto &[name, value] : bet) {
        names << name;
        values << value;
    }
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("user_id"), QStringLiteral("token"), QStringLiteral("game_id"),
            QStringLiteral("bet"), QStringLiteral("amount")}));
    EXPECT_EQ(values[3], QStringLiteral("0"));
    EXPECT_EQ(values[4], QStringLiteral("50"));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() != before; }));
    // Two decimals, as a bet reply's balance is stored.
    EXPECT_TRUE(app.client().config().GetWallet().contains(QLatin1Char('.')));

    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), QStringLiteral("last")}});
    // The amount won follows the fixed words, so the toast is found by its start. The long limit
    // leaves room for the cards to be dealt first.
    ASSERT_TRUE(app.waitFor(
        [&] {
            const QQuickItem *toast = nullptr;
            for (const QString &name : app.visibleNames()) {
                if (name.startsWith(QLatin1String("congratulation!! You Won ")))
                    toast = app.find(name);
            }
            return toast != nullptr;
        },
        20000));
    const auto results = server.posts(QStringLiteral("/api/AnderBahar/get_result"));
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.last()[2].second, values[2]); // the round that was bet on
    ASSERT_TRUE(app.tap(QStringLiteral("Results history")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Last 20 rounds")) || app.find(QStringLiteral("Close")));
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle(400);
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}
