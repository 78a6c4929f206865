/*
 * Drives HTManager through whole rounds by hand: a timer event and an undecided status open a
 * round, and a decided status for it starts the toss, the blinks and the payout. Bet and result
 * posts are answered by a scripted operator and need waitFor, while flights, blinks and holds move
 * only when the fixture's clock is advanced. Several tests let the next round begin before the
 * last one has finished, to check that the two don't mix.
 */
#include "HTManager.h"
#include "WheelFixture.h"

#include <gtest/gtest.h>

namespace {

using HeadTail = CardFixture<HTManager>;

const QString bets = QStringLiteral("api/HeadTail/place_bet");
const QString results = QStringLiteral("api/HeadTail/get_result");

// Own stakes of 10 and 0 against totals of 150 and 90 give the labels "10 / 150" and "0 / 90".
// Without a winning value the field goes out as an empty string.
QByteArray status(const QString &id, const QString &state, const QString &winning = {}, int bots = 6)
{
    const QJsonObject totals{{QStringLiteral("my_head_bet"), QStringLiteral("10")},
        {QStringLiteral("head_bet"), QStringLiteral("150")}, {QStringLiteral("my_tail_bet"), QStringLiteral("0")},
        {QStringLiteral("tail_bet"), QStringLiteral("90")}};
    return wheel::status(id, state, {{QStringLiteral("winning"), winning}}, totals, {}, bots);
}

} // namespace

// Whatever the server decides, the coin lands on it and that area blinks.
TEST(HeadTail, TheCoinRestsOnTheDecidedFace)
{
    // "0" is head, "1" is tail, and "7" names neither face.
    for (const char *winning : {"0", "1", "7"}) {
        HeadTail f;
        HTManager &game = *f.game;
        const QString face = QString::fromLatin1(winning);
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), face));
        EXPECT_TRUE(game.flipping()) << winning;
        // The target face is set as soon as the toss starts. Anything other than "0" counts as not
        // head here, "7" included.
        EXPECT_EQ(game.headUp(), face == QLatin1String("0")) << winning;
        EXPECT_TRUE(game.restingFace().isEmpty());
        // The next round's status must not turn the coin.
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0"), QStringLiteral("0")));
        f.clock.advance(3000);
        // -1 stands for a value that names no face. For it the coin is still flipping after three
        // seconds, nothing rests and no area lights up.
        const int area = face == QLatin1String("0") ? 0 : face == QLatin1String("1") ? 1 : -1;
        EXPECT_EQ(game.flipping(), area < 0) << winning;
        EXPECT_EQ(game.restingFace(), area < 0 ? QString() : face) << winning;
        EXPECT_EQ(game.lit(), area < 0 ? QList<int>() : QList<int>{area}) << winning;
        // Half a second later the lit area is dark again, as part of the blinking.
        f.clock.advance(500);
        EXPECT_TRUE(game.lit().isEmpty());
        f.clock.advance(2000);
        EXPECT_TRUE(game.lit().isEmpty()) << winning; // three blinks, ending dark
    }
}

// Coming back holds the round end for 2 s, even once the new link is up.
TEST(HeadTail, AResumeHoldsTheRoundEndForTwoSeconds)
{
    HeadTail f;
    HTManager &game = *f.game;
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.resume();
    game.onConnected();
    // The link is already back, but the hold from resume() still applies to this decided status.
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_FALSE(game.flipping());
    // Two full seconds are enough. The decided status is then sent again to start the toss.
    f.clock.advance(2000);
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_TRUE(game.flipping());
}

TEST(HeadTail, TheChipFliesAtTheTapAndOnlyA200Counts)
{
    HeadTail f;
    HTManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("10.00"));
    // Replies are used in the order they are queued: the first bet is refused with 406 and the
    // second accepted.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Betting is closed for this round"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":3,"wallet":"1234.5"})"));
    game.enter();
    game.ClickedTail();
    EXPECT_TRUE(game.toastText().isEmpty()); // tail says nothing before betting opens
    game.ClickedHead();
    EXPECT_EQ(game.toastText(), QStringLiteral("Please wait for the round to start"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    EXPECT_EQ(game.areaLabels(), (QStringList{QStringLiteral("10 / 150"), QStringLiteral("0 / 90")}));
    // A balance equal to the chip passes; the chip is on the table at once.
    game.ClickedHead();
    EXPECT_EQ(wheel::playerChips(*game.coins()), 1);
    ASSERT_TRUE(
        HeadTail::waitFor([&] { return game.toastText() == QLatin1String("Betting is closed for this round"); }));
    EXPECT_EQ(wheel::playerChips(*game.coins()), 1); // a refused early chip stays
    // The chip flew at the tap, but a stake grows only on a 200, so the refused bet leaves it at
    // 0.
    EXPECT_EQ(game.stakes().value(0), 0);
    game.ClickedTail();
    ASSERT_TRUE(HeadTail::waitFor([&] { return game.stakes().value(1) == 10; }));
    // The balance is stored with two decimals, so "1234.5" is kept as "1234.50".
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("1234.50"));
    const auto post = f.op.posts(bets).last();
    EXPECT_EQ(ScriptedOperator::value(post, QStringLiteral("game_id")), QStringLiteral("r1"));
    // Tail is posted as "1", the same number that names it in a decided status.
    EXPECT_EQ(ScriptedOperator::value(post, QStringLiteral("bet")), QStringLiteral("1"));
    // 0.01 below the chip: no post.
    f.config().setText("wallet", QStringLiteral("9.99"));
    game.chooseChip(0);
    game.ClickedTail();
    EXPECT_EQ(f.op.posts(bets).size(), 2);
}

// The server repeats the decided status; a short bot list still ends the
// round; the result is asked for the decided round even once the next one runs.
TEST(HeadTail, OneEndPerRoundOnTheDecidedRecord)
{
    HeadTail f;
    HTManager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("500"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"400"})"));
    game.enter();
    // Chip 2 is worth 100, which the stake below confirms.
    game.chooseChip(2);
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.ClickedTail();
    ASSERT_TRUE(HeadTail::waitFor([&] { return game.stakes().value(1) == 100; }));
    game.onTimer(QStringLiteral("3"));
    // Only two bots come with this status, and the round must end all the same.
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("1"), 2));
    EXPECT_FALSE(game.gamestart());
    EXPECT_TRUE(game.stopBanner());
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    f.clock.advance(1000);
    game.onTimer(QStringLiteral("15")); // the next round opens early
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0")));
    // A late repeat of r1 arrives while r2 is running. It must not start a second end.
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("1")));
    // With the second already advanced, this makes 6.2 s since the decision, by which time the
    // result has been asked for.
    f.clock.advance(4000 + 1200);
    ASSERT_TRUE(HeadTail::waitFor([&] { return f.op.posts(results).size() == 1; }));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(results).first(), QStringLiteral("game_id")), QStringLiteral("r1"));
    // The condition never holds, so this just lets events run for 200 ms, time enough for an
    // unwanted second post to show up.
    HeadTail::waitFor([] { return false; }, 200);
    EXPECT_EQ(f.op.posts(results).size(), 1);
    // The end of r1 must not close the betting that r2 has opened in the meantime.
    EXPECT_TRUE(game.gamestart());
}

TEST(HeadTail, ChipsGoToTheStakeOnTheWinnerOnly)
{
    for (const char *winning : {"1", "0"}) {
        HeadTail f;
        HTManager &game = *f.game;
        f.config().setText("wallet", QStringLiteral("500"));
        // One reply for each of the twelve taps below. Twelve chips of 10 make the stake of 120.
        for (int i = 0; i < 12; ++i)
            f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"400"})"));
        game.enter();
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
        for (int i = 0; i < 12; ++i)
            game.ClickedTail();
        ASSERT_TRUE(HeadTail::waitFor([&] { return game.stakes().value(1) == 120; }));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QString::fromLatin1(winning)));
        f.clock.advance(5000 + 1200);
        const int toPlayer = wheel::paidTo(*game.coins(), QStringLiteral("player"));
        // A third of the pool is thinned out; the rest, up to ten, go to a winning player.
        const int flying = game.coins()->count();
        // The player's twelve chips alone, less a third, leave 8, which gives the lower bound. The
        // upper one is the cap of ten.
        EXPECT_GE(flying, 8);
        EXPECT_LE(flying, 10);
        // The stake is on tail, so with "1" each flying chip goes to the player and with "0" none
        // does.
        EXPECT_EQ(toPlayer, QLatin1String(winning) == QLatin1String("1") ? flying : 0) << winning;
        f.clock.advance(700);
        EXPECT_EQ(game.coins()->count(), 0);
        // The stakes are cleared after the chips have gone. The labels then show a plain "0"
        // without a total, unlike the "0 / 90" form of a running round.
        f.clock.advance(1100);
        EXPECT_EQ(game.stakes().value(1), 0);
        EXPECT_EQ(game.areaLabels(), QStringList(2, QStringLiteral("0")));
    }
}
