/*
 * Plays betting rounds on Red_BlackManager against a scripted operator and a clock that the tests
 * advance by hand. A timer label and an undecided status open the betting, a tap on an area posts
 * a bet, and the reply decides whether stake, chip and wallet change. A decided status for the
 * same round then starts the reveal, which is checked step by step. Replies arrive asynchronously
 * and are awaited with waitFor, while the reveal moves with f.clock.
 */
#include "CardFixture.h"
#include "Red_BlackManager.h"

#include <gtest/gtest.h>

namespace {

using RedBlack = CardFixture<Red_BlackManager>;

const QString bets = QStringLiteral("api/RedBlack/place_bet");

// Unpacks the QVariant flags into plain bools so that a test can compare the whole row of five
// chips in one expectation.
QList<bool> enabled(const Red_BlackManager &game)
{
    QList<bool> out;
    for (const QVariant &flag : game.chipsEnabled())
        out.append(flag.toBool());
    return out;
}

} // namespace

TEST(RedBlack, ChipsFollowTheBalanceAndAnEmptyPurseOffersCash)
{
    // The two balances sit on either side of the smallest chip, 10. With 9.50 a tap opens the cash
    // panel; 10.00 still buys the chip, because here a balance equal to the chip is enough.
    for (const char *balance : {"9.50", "10.00"}) {
        RedBlack f;
        Red_BlackManager &game = *f.game;
        f.client->services().panels.add(QStringLiteral("AddCash"), {});
        f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":5,"wallet":"0"})"));
        f.config().setText("wallet", QString::fromLatin1(balance));
        game.enter();
        EXPECT_EQ(enabled(game), QList<bool>(5, false)) << balance; // betting not open yet
        game.chooseChip(0);
        game.onTimer(QStringLiteral("15"));
        game.onStatus(RedBlack::status(QStringLiteral("g1"), QStringLiteral("0")));
        // Neither balance reaches beyond the first chip, yet that chip is enabled at 9.50 too, so
        // the tap below has something to act on and can lead to the cash panel.
        EXPECT_EQ(enabled(game), (QList<bool>{true, false, false, false, false})) << balance;
        game.tapArea(0);
        if (QLatin1String(balance) == QLatin1String("9.50")) {
            EXPECT_EQ(game.betamount(), QStringLiteral("0"));
            EXPECT_EQ(f.client->services().panels.current(), QStringLiteral("AddCash"));
        } else {
            ASSERT_TRUE(RedBlack::waitFor([&] { return f.op.posts(bets).size() == 1; }));
            EXPECT_EQ(
                ScriptedOperator::value(f.op.posts(bets).first(), QStringLiteral("amount")), QStringLiteral("10"));
            // After the reply the rule sees the balance of 0.00: the first chip offers cash.
            ASSERT_TRUE(RedBlack::waitFor([&] { return game.betamount() == QLatin1String("0"); }));
        }
    }
}

TEST(RedBlack, OnlyA200AddsStakeAndChip)
{
    RedBlack f;
    Red_BlackManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("5000"));
    // The three replies are used in the order they were queued, one for each tap below: a refusal,
    // a 201 that carries a wallet, and a 200.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Betting is closed for this round"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":201,"message":"odd","wallet":"4999.5"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"4899.5"})"));
    game.enter();
    EXPECT_EQ(game.chosenChip(), 0); // the chip of 10 is preselected
    EXPECT_EQ(game.betamount(), QStringLiteral("10"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(RedBlack::status(
        QStringLiteral("g1"), QStringLiteral("0"), {}, {}, QJsonObject{{QStringLiteral("black_amount"), 700}}));
    // Counts the chips marked as the player's own, so chips from other seats cannot disturb the
    // result.
    const auto playerChips = [&] {
        int n = 0;
        for (const CoinTable::Coin &coin : game.coins()->coins())
            n += coin.player;
        return n;
    };
    game.chooseChip(2);
    game.tapArea(1);
    ASSERT_TRUE(
        RedBlack::waitFor([&] { return f.toasts().text() == QLatin1String("Betting is closed for this round"); }));
    EXPECT_EQ(game.areaLabels().value(1), QStringLiteral("0 / 700"));
    game.tapArea(1);
    ASSERT_TRUE(RedBlack::waitFor([&] { return f.op.posts(bets).size() == 2; }));
    // The condition can never hold, so this is a plain pause of 150 ms. The post is visible before
    // its reply is handled; without the pause a stake wrongly added for the 201 could appear after
    // the checks.
    RedBlack::waitFor([] { return false; }, 150);
    EXPECT_EQ(game.stakes().value(1), 0);
    EXPECT_EQ(playerChips(), 0);
    game.tapArea(1);
    // The left number is the player's own stake, the right one the total from the status. The
    // accepted 100 changes the left side and leaves 700 as it was.
    ASSERT_TRUE(RedBlack::waitFor([&] { return game.areaLabels().value(1) == QLatin1String("100 / 700"); }));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("4899.50"));
    EXPECT_EQ(game.stakes().value(1), 100);
    EXPECT_EQ(playerChips(), 1);
}

TEST(RedBlack, TheRevealLightsColourAndHandAndSettlesOnTime)
{
    RedBlack f;
    Red_BlackManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("5000"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(RedBlack::status(QStringLiteral("g1"), QStringLiteral("0")));
    f.clock.advance(4000);
    // A stake on the hand kind that will win.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"4990.00"})"));
    game.chooseChip(0);
    game.tapArea(3);
    ASSERT_TRUE(RedBlack::waitFor([&] { return game.stakes().value(3) == 10; }));
    // The colour code is one above its area, so "2" lights area 1, while the hand code "3" lights
    // area 3 itself.
    const QJsonObject outcome{
        {QStringLiteral("winning"), QStringLiteral("2")}, {QStringLiteral("winning_rule"), QStringLiteral("3")}};
    const QStringList dealt{QStringLiteral("BP2"), QStringLiteral("BP9"), QStringLiteral("RS4")};
    game.onStatus(RedBlack::status(QStringLiteral("g1"), QStringLiteral("1"), outcome, dealt));
    EXPECT_TRUE(game.stopShown());
    EXPECT_TRUE(game.cardsShown());
    EXPECT_EQ(enabled(game), QList<bool>(5, false));
    f.clock.advance(300);
    EXPECT_EQ(game.faces().size(), 3);
    EXPECT_EQ(game.highlighted(), (QList<int>{1, 3})); // Black and Color
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    f.clock.advance(1800); // 2.1 s
    EXPECT_FALSE(game.stopShown());
    f.clock.advance(200);
    EXPECT_TRUE(game.waiting());
    EXPECT_EQ(game.areaLabels(), QStringList(7, QStringLiteral("0")));
    // The steps so far add up to 2.3 s, and these 1.8 s bring the clock to 4.1 s, when chips are
    // on their way but the cards have not yet been cleared.
    f.clock.advance(500 + 600 + 700); // into the payout
    int toPlayer = 0;
    for (const CoinTable::Coin &coin : game.coins()->coins())
        toPlayer += coin.target == QLatin1String("player");
    // The stake of 10 lies on area 3, one of the two winning areas, so chips must head for the
    // player, and no more than ten of them.
    EXPECT_GT(toPlayer, 0);
    EXPECT_LE(toPlayer, 10);
    f.clock.advance(200); // 4.3 s
    EXPECT_FALSE(game.cardsShown());
    EXPECT_TRUE(game.faces().isEmpty());
    EXPECT_TRUE(RedBlack::waitFor([&] { return f.op.posts(QStringLiteral("api/RedBlack/get_result")).size() == 1; }));
    // A timer event and the same decided round once more reveal nothing again.
    game.onTimer(QStringLiteral("0"));
    game.onStatus(RedBlack::status(QStringLiteral("g1"), QStringLiteral("1"), outcome, dealt));
    EXPECT_FALSE(game.cardsShown());
    EXPECT_FALSE(game.stopShown());
    // Without a hand kind on the table only the colour lights.
    EXPECT_EQ(Red_BlackManager::sideArea(QStringLiteral("1")), -1);
    EXPECT_EQ(Red_BlackManager::sideArea(QStringLiteral("6")), 6);
}
