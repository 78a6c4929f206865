/*
 * Runs the colour wheel's manager through whole rounds against a scripted server: opening, bets,
 * decision, spin, payout and clear-up. Status and timer events are passed in by hand and the
 * manual clock drives the animation, while bets, the result and the profile are real requests that
 * have to be waited for. Smaller tests cover the payout rule, balance shortening, resuming and the
 * history.
 */
#include "AccountRig.h"
#include "CPSocketManager.h"
#include "ColourTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString Bet = QStringLiteral("api/ColorPrediction/place_bet");
const QString Result = QStringLiteral("api/ColorPrediction/get_result");

// The starting wallet is 1000.00 and the profile answers 1200.00, so a test can tell by the figure
// alone whether a balance came from the start, a bet's answer or a refetched profile.
struct WheelRig : AccountRig
{
    std::unique_ptr<CPSocketManager> game;

    WheelRig()
    {
        settings.BaseSocketUrl = QUrl(server.base().toString().chopped(1));
        config->setText("wallet", QStringLiteral("1000.00"));
        server.reply(QStringLiteral("api/User/profile"), profileReply(QStringLiteral("1200.00")));
        game = std::make_unique<CPSocketManager>(*services);
        game->chooseChip(2); // 100
    }

    static QByteArray status(const QString &id, const QString &state, const QString &winning = {},
        const QString &coin = QStringLiteral("1500"))
    {
        const QJsonObject round{
            {QStringLiteral("id"), id}, {QStringLiteral("status"), state}, {QStringLiteral("winning"), winning}};
        const QJsonObject bot{{QStringLiteral("name"), QStringLiteral("Meera")}, {QStringLiteral("coin"), coin}};
        const QJsonObject body{{QStringLiteral("bot_user"), QJsonArray{bot}},
            {QStringLiteral("game_data"), QJsonArray{round}},
            {QStringLiteral("last_winning"),
                QJsonArray{QJsonObject{{QStringLiteral("winning"), QStringLiteral("3")}}}}};
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }

    // A bet on area, answered 200 with a balance.
    void bet(int area)
    {
        // The count is taken before the tap because the coin appears only after the server accepts
        // the bet. Call this in an open round with a 200 answer queued, since a refused bet adds
        // no coin to wait for.
        const qsizetype coins = game->coins()->count();
        game->tapArea(area);
        waitFor([&] { return game->coins()->count() > coins; });
    }
};

QByteArray placed(const char *wallet)
{
    return QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":1,"wallet":")") + wallet + "\"}";
}

} // namespace

TEST(ColourWheel, APocketPaysOnItsNumberAndItsColoursAColourOnItselfOnly)
{
    // Codes 10 to 12 are colours and lower ones pockets. The rule runs one way: a bet on pocket 5
    // wins when 12 comes up, but a bet on colour 12 loses when 5 does. Pockets 0 and 5 each win on
    // two colours.
    const struct
    {
        const char *bet, *winning;
        bool pays;
    } cases[] = {
        {"0", "10", true},
        {"0", "11", true},
        {"0", "12", false},
        {"5", "11", true},
        {"5", "12", true},
        {"5", "10", false},
        {"3", "12", true},
        {"4", "10", true},
        {"4", "5", false},
        {"7", "7", true},
        {"12", "12", true},
        {"12", "5", false},
        {"10", "0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colours::wheelPays(QLatin1String(c.bet), QLatin1String(c.winning)), c.pays)
            << c.bet << " " << c.winning;
}

TEST(ColourWheel, ARoundOpensOnATickTakesBetsAndPaysTheWinningCoinsToThePlayer)
{
    WheelRig rig;
    CPSocketManager &game = *rig.game;
    game.onStatus(WheelRig::status(QStringLiteral("501"), QStringLiteral("1"), QStringLiteral("12")));
    EXPECT_EQ(game.wheelWinning(), -1); // no tick yet: only the seats and the strip
    EXPECT_EQ(game.seats().value(0).toMap().value(QStringLiteral("coin")), QStringLiteral("1.5k"));
    game.tapArea(5);
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please wait for the round to start"));

    game.onTimer(QStringLiteral("20"));
    game.onStatus(WheelRig::status(QStringLiteral("502"), QStringLiteral("0")));
    EXPECT_TRUE(game.betOpen());
    // The 406 answers the first tap and the 200 after it serves the five bets that follow.
    rig.server.reply(Bet, R"({"code":406,"message":"Betting is closed for this round"})");
    rig.server.reply(Bet, placed("990.5"));
    game.tapArea(5);
    ASSERT_TRUE(
        AccountRig::waitFor([&] { return rig.toasts.text() == QLatin1String("Betting is closed for this round"); }));
    EXPECT_EQ(game.coins()->count(), 0); // a refused bet places no coin
    rig.bet(5);
    rig.bet(12);
    rig.bet(2);
    rig.bet(12);
    rig.bet(3);
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("990.50"));
    EXPECT_EQ(game.ownBalance(), QStringLiteral("990.50"));

    // The win_amount of 400 is the figure expected in the congratulation toast at the end.
    rig.server.reply(Result, R"({"code":102,"win_amount":400,"bet_amount":300,"diff_amount":0,"message":"ok"})");
    game.onStatus(WheelRig::status(QStringLiteral("502"), QStringLiteral("1"), QStringLiteral("12")));
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    EXPECT_EQ(game.wheelWinning(), 12);
    // The same decision arrives again at the same clock reading. The payout list below must still
    // hold each winning coin once.
    game.onStatus(WheelRig::status(QStringLiteral("502"), QStringLiteral("1"), QStringLiteral("12")));
    // Counted from the decision, the wheel stops by 2000 ms, winning coins are on their way at
    // 5000, the round is waiting at 6000 and the table is empty at 7000.
    rig.clock.advance(2000);
    EXPECT_FALSE(game.wheelSpinning());
    EXPECT_EQ(game.blinkArea(), 12);
    rig.clock.advance(3000);
    QList<int> paid;
    for (const CoinTable::Coin &coin : game.coins()->coins())
        if (coin.stage == CoinTable::Stage::Payout)
            paid.append(coin.area);
    // Bets were laid on 5, 12, 2, 12 and 3. With 12 winning only the 2 loses, and the rest keep
    // the order in which they were placed.
    EXPECT_EQ(paid, (QList<int>{5, 12, 12, 3}));
    rig.clock.advance(1000);
    EXPECT_TRUE(game.waiting());
    EXPECT_EQ(game.wheelWinning(), -1);
    rig.clock.advance(1000);
    EXPECT_EQ(game.coins()->count(), 0);
    ASSERT_TRUE(rig.waitForPosts(Result, 1));
    EXPECT_EQ(
        ScriptedOperator::value(rig.server.posts(Result).first(), QStringLiteral("game_id")), QStringLiteral("502"));
    ASSERT_TRUE(
        AccountRig::waitFor([&] { return rig.toasts.text() == QLatin1String("congratulation!! You Won 400"); }));
    ASSERT_TRUE(AccountRig::waitFor([&] { return game.ownBalance() == QLatin1String("1200.00"); }));
    // One refused bet and five accepted ones; the tap before the round opened sent nothing.
    EXPECT_EQ(rig.server.posts(Bet).size(), 6);
}

TEST(ColourWheel, BalancesShortenFromTheirOwnThresholds)
{
    // The player's own balance stays whole at 9999.5 and shortens above 10000, where 12345.67
    // rounds to 12.35k. A seat's coin shortens sooner: 1500 already reads 1.5k in the round test.
    const struct
    {
        const char *wallet, *own;
    } cases[] = {{"9999.5", "9999.5"}, {"10000.01", "10k"}, {"12345.67", "12.35k"}};
    for (const auto &c : cases) {
        WheelRig rig;
        rig.config->setText("wallet", QLatin1String(c.wallet));
        rig.game->enter();
        EXPECT_EQ(rig.game->ownBalance(), QLatin1String(c.own)) << c.wallet;
    }
}

TEST(ColourWheel, AResumeKeepsTheCoinsOfTheSameRoundOnly)
{
    for (const bool sameRound : {true, false}) {
        WheelRig rig;
        CPSocketManager &game = *rig.game;
        rig.server.reply(Bet, placed("900.00"));
        game.onTimer(QStringLiteral("20"));
        game.onStatus(WheelRig::status(QStringLiteral("601"), QStringLiteral("0")));
        rig.bet(4);
        game.resume();
        // The first status after the resume decides: the same id keeps the coin laid on 4, a new
        // id clears it.
        game.onStatus(WheelRig::status(sameRound ? QStringLiteral("601") : QStringLiteral("602"), QStringLiteral("0")));
        EXPECT_EQ(game.coins()->count(), sameRound ? 1 : 0) << sameRound;
    }
}

TEST(ColourWheel, TheHistoryWaitsForAResult)
{
    WheelRig rig;
    EXPECT_FALSE(rig.game->showhistory());
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please play atleast 1 round to view winning history"));
    // This round is still open, but its status carries one past winning number, and that is enough
    // for the history to show.
    rig.game->onStatus(WheelRig::status(QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_TRUE(rig.game->showhistory());
}
