#include "CardFixture.h"
#include "DNTManager_Local.h"

#include <gtest/gtest.h>

namespace {

using Local = CardFixture<DNTManager_Local>;

const QString post = QStringLiteral("api/DragonTigerLocalLogic/place_bet");

// Opens a round (two ticks after entering) and stakes 10 on Dragon and 50 on Tie.
void betTwice(Local &f)
{
    DNTManager_Local &game = *f.game;
    game.enter();
    f.clock.advance(2000);
    ASSERT_TRUE(game.canbet());
    game.chooseChip(0);
    game.tapArea(0);
    game.chooseChip(1);
    game.tapArea(2);
}

} // namespace

// A failed, refused or unusable reply: its message or the plain notice, a
// clean table, the stored balance, and the next round without the old bets.
TEST(DragonTigerLocal, AFailedRoundClearsTheTableAndTheNextOneStartsClean)
{
    const std::pair<QByteArray, const char *> cases[] = {
        {QByteArray(), "Bet could not be placed"},
        {QByteArrayLiteral(R"({"code":406,"message":"Insufficient balance"})"), "Insufficient balance"},
        {QByteArrayLiteral(R"({"code":200,"card_dragon":"ZZ","card_tiger":"RP2","wallet":"5"})"),
            "Bet could not be placed"},
        {QByteArrayLiteral(R"({"code":200,"card_dragon":"RPK","card_tiger":"RP2","wallet":"oops"})"),
            "Bet could not be placed"},
    };
    for (const auto &[reply, toast] : cases) {
        Local f;
        DNTManager_Local &game = *f.game;
        if (reply.isEmpty())
            f.op.cut(post);
        else
            f.op.reply(post, reply);
        betTwice(f);
        EXPECT_EQ(game.ownBalance(), QStringLiteral("40")) << toast;
        f.clock.advance(15000);
        ASSERT_TRUE(Local::waitFor([&] { return f.toasts().text() == QLatin1String(toast); })) << toast;
        EXPECT_EQ(game.ownBalance(), QStringLiteral("100.00"));
        EXPECT_EQ(game.coins()->count(), 0);
        EXPECT_EQ(game.stakes(), QList<int>(3, 0));
        EXPECT_EQ(game.time(), 3);
        EXPECT_TRUE(game.bets().isEmpty());
        EXPECT_EQ(f.config().GetWallet(), QStringLiteral("100.00"));
        // The next round opens, and an idle round posts nothing.
        f.clock.advance(3000);
        EXPECT_TRUE(game.canbet()) << toast;
        f.clock.advance(15000);
        Local::waitFor([] { return false; }, 100);
        EXPECT_EQ(f.op.posts(post).size(), 1) << toast;
    }
}

// The reply's balance is stored and shown as it came; the toast is the
// difference in decimals.
TEST(DragonTigerLocal, TheRepliedBalanceIsKeptAsItCame)
{
    Local f;
    DNTManager_Local &game = *f.game;
    f.op.reply(post,
        QByteArrayLiteral(R"({"message":"Success","bet_id":3,"card_dragon":"RPK","card_tiger":"BL2","winning":0,)"
                          R"("wallet":"1234567.89","game_id":3,"code":200})"));
    f.config().setText("wallet", QStringLiteral("1234500.25"));
    betTwice(f);
    f.clock.advance(15000);
    ASSERT_TRUE(Local::waitFor([&] { return f.op.posts(post).size() == 1; }));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(post).first(), QStringLiteral("amount")), QStringLiteral("[10,50]"));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(post).first(), QStringLiteral("bet")), QStringLiteral("[0,2]"));
    ASSERT_TRUE(Local::waitFor([&] { return game.turned(); }));
    f.clock.advance(1000);
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("1234567.89"));
    EXPECT_EQ(f.toasts().text(), QStringLiteral("Congradulations, you won 67.64 coins"));
    EXPECT_EQ(game.ownBalance(), QStringLiteral("1234.6k"));
    EXPECT_DOUBLE_EQ(game.localwallet(), 1234567.89);
}
