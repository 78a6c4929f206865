/*
 * Plays rounds of RouletteManager from the open table to the reset. A tap lays its chip at once
 * and posts the bet; a refusal takes the chip off again. A decided status starts the spin, after
 * which the ball rests, the win is shown, the result is requested and the table is reset, each at
 * a fixed time on the test clock. The displayed balance is the table's own count and moves
 * separately from the wallet in the config.
 */
#include "RouletteManager.h"
#include "WheelFixture.h"

#include <gtest/gtest.h>

namespace {

using Roulette = CardFixture<RouletteManager>;

const QString bets = QStringLiteral("api/Roulette/place_bet");

// Builds a roulette status. An empty winning value means the round is undecided, and each status
// also carries one earlier result, 5, as the server's history.
QByteArray status(const QString &id, const QString &state, const QString &winning = {})
{
    const QJsonObject last{
        {QStringLiteral("last_winning"), QJsonArray{QJsonObject{{QStringLiteral("winning"), QStringLiteral("5")}}}}};
    return wheel::status(id, state, {{QStringLiteral("winning"), winning}}, last, {}, 0);
}

// Opens betting for the given round: first the timer label, then a status in state "0".
void open(Roulette &f, const QString &id)
{
    f.game->onTimer(QStringLiteral("15"));
    f.game->onStatus(status(id, QStringLiteral("0")));
}

} // namespace

// Whatever number the server decides, the ball rests in its pocket by 13.5 s.
TEST(Roulette, TheBallRestsOnTheServersNumber)
{
    // Besides the 37 real numbers, -1 stands for a decided round whose winning value, "x", is not
    // a number.
    for (int number = -1; number <= 36; ++number) {
        Roulette f;
        RouletteManager &game = *f.game;
        const QString winning = number < 0 ? QStringLiteral("x") : QString::number(number);
        open(f, QStringLiteral("r1"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), winning));
        EXPECT_TRUE(game.spinning());
        // The next round's status arrives during the spin with a 3 of its own; the ball must still
        // land on the number of r1.
        game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0"), QStringLiteral("3")));
        f.clock.advance(RouletteManager::RestMs - 1);
        EXPECT_EQ(game.ballNumber(), -1);
        f.clock.advance(1);
        EXPECT_EQ(game.spinning(), number < 0) << number; // no number: the ball keeps running
        EXPECT_EQ(game.ballNumber(), number) << number;
        if (number >= 0) {
            EXPECT_EQ(game.resultText(), QString::number(number));
            // One entry, although the statuses also brought a last_winning list.
            EXPECT_EQ(game.results().size(), 1);
        }
    }
}

TEST(Roulette, OnlyAPostedTapLaysAChipAndARefusalTakesItBack)
{
    Roulette f;
    RouletteManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("50"));
    // Replies are used in the order of the posts: the first tap that gets through is refused, the
    // next two are accepted.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":402,"message":"Insufficient balance"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"1234.5"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"1184.5"})"));
    game.enter();
    open(f, QStringLiteral("r1"));
    game.tapBet(QStringLiteral("17"));
    EXPECT_EQ(game.toastText(), QStringLiteral("Please select your amount")); // no chip is preselected
    game.chooseChip(1);
    game.tapBet(QStringLiteral("17"));
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient Balance")); // equal is not enough
    EXPECT_EQ(game.table().value(17), 0);
    EXPECT_EQ(game.betText(), QStringLiteral("Bet: 0.00"));
    // One hundredth above the chip of 50 is enough to let the tap through to the server.
    f.config().setText("wallet", QStringLiteral("50.01"));
    game.tapBet(QStringLiteral("124n5"));
    EXPECT_EQ(game.table().value(111), 50); // shown at once
    // The lower-case "balance" shows that this text came from the server's 402; the local check
    // above writes it with a capital.
    ASSERT_TRUE(Roulette::waitFor([&] { return game.toastText() == QLatin1String("Insufficient balance"); }));
    EXPECT_EQ(game.table().value(111), 0);
    // The table starts from 1000.00 whatever the wallet holds, and the refused chip has been given
    // back in full.
    EXPECT_EQ(game.displayBalance(), QStringLiteral("1000.00"));
    // No area has this name, so nothing is posted; the count of three posts below would reveal it.
    game.tapBet(QStringLiteral("nowhere"));
    game.exit();
    game.tapBet(QStringLiteral("17")); // the exit panel covers the table
    game.backtogame();
    game.tapBet(QStringLiteral("17"));
    ASSERT_TRUE(Roulette::waitFor([&] { return f.config().GetWallet() == QLatin1String("1234.50"); }));
    game.tapBet(QStringLiteral("17")); // posted again, but one chip an area
    // The three posts are the refused 124n5 and the two taps on 17. The unknown name and the tap
    // under the exit panel added none.
    ASSERT_TRUE(Roulette::waitFor([&] { return f.op.posts(bets).size() == 3; }));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(bets).at(0), QStringLiteral("bet")), QStringLiteral("111"));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(bets).at(1), QStringLiteral("bet")), QStringLiteral("17"));
    EXPECT_EQ(game.table().value(17), 50);
    EXPECT_EQ(game.betText(), QStringLiteral("Bet: 50.00"));
    EXPECT_EQ(game.displayBalance(), QStringLiteral("950.00"));
}

// The WIN shows the table's own payout; the result is asked for the decided
// round at 16 s and the table is reset at 17 s.
TEST(Roulette, TheTablePaysItsChipsAndKeepsFifteenResults)
{
    Roulette f;
    RouletteManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("500"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"450"})"));
    game.enter();
    game.chooseChip(1);
    open(f, QStringLiteral("r0"));
    EXPECT_FALSE(game.rebetShown()); // no round before this one
    game.tapBet(QStringLiteral("17"));
    ASSERT_TRUE(Roulette::waitFor([&] { return !f.op.posts(bets).isEmpty(); }));
    // The post is seen before its reply has been handled, so a short pause lets the reply arrive
    // before the round is decided.
    Roulette::waitFor([] { return false; }, 100);
    game.onStatus(status(QStringLiteral("r0"), QStringLiteral("1"), QStringLiteral("17")));
    f.clock.advance(RouletteManager::RestMs);
    EXPECT_TRUE(game.winShown());
    EXPECT_EQ(game.winText(), QStringLiteral("WIN 1800.00"));
    // 1000 less the stake of 50 plus the payout of 50 * 36 = 1800 gives 2750.
    EXPECT_EQ(game.displayBalance(), QStringLiteral("2750.00"));
    EXPECT_EQ(game.resultColour(), QStringLiteral("white")); // 17 is black
    f.clock.advance(RouletteManager::ResultMs - RouletteManager::RestMs);
    // This path spells roulette in lower case, unlike the one for placing bets, and the scripted
    // operator is asked for it in exactly that form.
    ASSERT_TRUE(Roulette::waitFor([&] { return !f.op.posts(QStringLiteral("api/roulette/get_result")).isEmpty(); }));
    EXPECT_EQ(ScriptedOperator::value(
                  f.op.posts(QStringLiteral("api/roulette/get_result")).first(), QStringLiteral("game_id")),
        QStringLiteral("r0"));
    f.clock.advance(1000);
    EXPECT_TRUE(game.waiting());
    // Together with r0 this makes 17 decided rounds, two more than the history keeps.
    for (int round = 1; round <= 16; ++round) {
        open(f, QStringLiteral("r%1").arg(round));
        EXPECT_FALSE(game.winShown());
        // The button needs an earlier round, not an earlier bet: no chip is laid in these rounds
        // and it still appears.
        EXPECT_TRUE(game.rebetShown()) << round;
        game.onStatus(status(QStringLiteral("r%1").arg(round), QStringLiteral("1"), QString::number(round)));
        EXPECT_FALSE(game.rebetShown()) << round; // the spin takes it away
        f.clock.advance(RouletteManager::ResetMs);
    }
    open(f, QStringLiteral("r17"));
    game.OnButtonRebet();
    EXPECT_FALSE(game.rebetShown());
    ASSERT_EQ(game.results().size(), 15);
    // The newest result comes first. Of 17, 1, 2 up to 16, the two oldest, 17 and 1, have dropped
    // out, which leaves 16 down to 2.
    EXPECT_EQ(game.results().first().toMap().value(QStringLiteral("text")), QStringLiteral("16"));
    EXPECT_EQ(game.results().last().toMap().value(QStringLiteral("text")), QStringLiteral("2"));
}

// A round opened before the last one's result leaves its chips to itself.
TEST(Roulette, TheLastRoundsResultLeavesTheNextTableAlone)
{
    Roulette f;
    RouletteManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("500"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"450"})"));
    game.enter();
    game.chooseChip(1);
    open(f, QStringLiteral("r1"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("17")));
    f.clock.advance(1000);
    open(f, QStringLiteral("r2"));
    // The chip for r2 lies on 17, the very number r1 is about to win with, so mixing up the two
    // rounds would show as a win.
    game.tapBet(QStringLiteral("17"));
    ASSERT_TRUE(Roulette::waitFor([&] { return !f.op.posts(bets).isEmpty(); }));
    // This goes past the reset time of r1, counted from its decision, so both its payout and its
    // clear-up have had their chance to touch the chip of r2.
    f.clock.advance(RouletteManager::ResetMs);
    EXPECT_EQ(game.ballNumber(), 17);
    EXPECT_FALSE(game.winShown());
    EXPECT_EQ(game.table().value(17), 50);
    EXPECT_EQ(game.betText(), QStringLiteral("Bet: 50.00"));
}
