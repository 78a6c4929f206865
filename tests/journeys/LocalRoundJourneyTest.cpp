#include "CardJourney.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace cardjourney;

namespace {

const QString bets = QStringLiteral("/api/DragonTigerLocalLogic/place_bet");

} // namespace

// Three taps make one post and the balance follows the reply; an idle round
// posts nothing; a refused round recovers and the next one plays.
TEST(LocalRoundJourney, OnePostARoundAndARefusalRecovers)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(openTable(app, server, QStringLiteral("DNTLocal")));
    force(server, QStringLiteral("dragon_tiger_local"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("0")},
            {QStringLiteral("cards"), QJsonArray{QStringLiteral("RPK"), QStringLiteral("RS9")}}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 10000));
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    for (const char *area : {"DRAGON", "TIGER", "DRAGON"})
        ASSERT_TRUE(app.tap(QString::fromLatin1(area)));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(bets).size() == 1; }, 20000));
    const auto fields = server.posts(bets).first();
    EXPECT_EQ(fields.value(2).second, QStringLiteral("[100,100,100]"));
    EXPECT_EQ(fields.value(3).second, QStringLiteral("[0,1,0]"));
    // Dragon pays 400 for the 300 staked; the balance is kept as it came.
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("10100.00"); }, 8000));
    EXPECT_TRUE(waitShows(app, QStringLiteral("Congradulations, you won 100 coins"), 5000));
    QObject *round = app.client().scenes().manager();
    EXPECT_EQ(round->property("ownBalance").toString(), QStringLiteral("10.1k"));

    // An idle round: nothing is posted.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 15000));
    app.settle(17000);
    EXPECT_EQ(server.posts(bets).size(), 1);

    // A stake above the balance is refused by the server; the round recovers.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 15000));
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 5000")));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.tap(QStringLiteral("TIE")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(bets).size() == 2; }, 20000));
    ASSERT_TRUE(waitShows(app, QStringLiteral("Insufficient balance"), 5000));
    EXPECT_TRUE(app.waitFor([&] { return round->property("ownBalance").toString() == QLatin1String("10.1k"); }));
    EXPECT_EQ(app.client().config().GetWallet(), QStringLiteral("10100.00"));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 10000));
}
