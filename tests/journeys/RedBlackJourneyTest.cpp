/*
 * Stakes on two areas of a running round, then pauses and resumes the game object and checks that
 * both stakes are still there. The result is forced on the server before the round is moved on, so
 * the areas to be highlighted are known in advance. The connection is cut last, once nothing else
 * needs it.
 */
#include "CardJourney.h"
#include "RoundClient.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace cardjourney;

// Red and Pair staked, the app goes to the background and back: the stakes
// stay, both areas blink, and a dropped connection shows the reconnecting screen.
TEST(RedBlackJourney, StakesSurviveABackgroundAndACutShowsReconnecting)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(openTable(app, server, QStringLiteral("RedBlack")));
    clock(server, QStringLiteral("red_black"), QStringLiteral("next"));
    QObject *round = app.client().scenes().manager();
    // Chips are tapped only after the round reports its start.
    ASSERT_TRUE(app.waitFor([&] { return round->property("gamestart").toBool(); }, 15000));
    // Fixes the outcome ahead of the draw: the two fives make the pair, and the areas expected
    // below are 0 and 2.
    force(server, QStringLiteral("red_black"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")},
            {QStringLiteral("winning_rule"), QStringLiteral("2")},
            {QStringLiteral("cards"),
                QJsonArray{QStringLiteral("RP5"), QStringLiteral("RS5"), QStringLiteral("BL9")}}});
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("RED")));
    ASSERT_TRUE(app.tap(QStringLiteral("PAIR")));
    auto *game = qobject_cast<RoundClient *>(round);
    ASSERT_TRUE(game);
    // RED shows up as area 0 and PAIR as area 2. Both must stand at 100 before the pause, or the
    // later comparison would prove nothing.
    ASSERT_TRUE(app.waitFor([&] { return game->stakes().value(0) == 100 && game->stakes().value(2) == 100; }));
    game->pause();
    app.settle(500);
    game->resume();
    // Leaves time for updates after the resume that might overwrite the stakes.
    app.settle(2500);
    EXPECT_EQ(game->stakes().value(0), 100);
    EXPECT_EQ(game->stakes().value(2), 100);
    EXPECT_TRUE(game->areaLabels().value(0).startsWith(QStringLiteral("100 / ")));
    clock(server, QStringLiteral("red_black"), QStringLiteral("last"));
    // The list must match exactly, order included.
    ASSERT_TRUE(app.waitFor([&] { return round->property("highlighted").toList() == QVariantList{0, 2}; }, 15000));
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{{QStringLiteral("namespace"), QStringLiteral("/red_black")},
            {QStringLiteral("kind"), QStringLiteral("cut")}});
    EXPECT_TRUE(app.waitFor([&] { return round->property("reconnecting").toBool(); }, 10000));
}
