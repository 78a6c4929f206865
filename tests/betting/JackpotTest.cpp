/*
 * Feeds JPTSocketManager timer events and statuses by hand and answers its posts from a script, to
 * pin what the table keeps from each. Stakes grow only on accepted bets and are cleared by a new
 * round id, while the totals are taken from the statuses. A decided status shuts betting, turns
 * the cards 300 ms later on the fixture's clock, and ends with a request for the result. Replies
 * to posts need waitFor, since advancing the clock doesn't deliver them.
 */
#include "CardFixture.h"
#include "JPTSocketManager.h"

#include <gtest/gtest.h>

namespace {

using Jackpot = CardFixture<JPTSocketManager>;

const QString bets = QStringLiteral("api/jackpot/place_bet");

} // namespace

TEST(Jackpot, EveryRefusalIsShownAndTheBalanceIsKeptAsItCame)
{
    Jackpot f;
    JPTSocketManager &game = *f.game;
    // Three bets get these replies in order: a refusal, a balance with one decimal, and an
    // accepted bet whose balance is empty.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Betting is closed for this round"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":5,"wallet":"987.5"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":6,"wallet":""})"));
    game.chooseChip(2);
    // Areas are numbered from 1 in a bet and from 0 in the lists, so "3" is read back at index 2.
    game.placebet(QStringLiteral("3"));
    EXPECT_EQ(f.toasts().text(), QStringLiteral("Please wait for the round to start"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("0")));
    game.placebet(QStringLiteral("3"));
    ASSERT_TRUE(
        Jackpot::waitFor([&] { return f.toasts().text() == QLatin1String("Betting is closed for this round"); }));
    // A refusal adds no stake and leaves the balance at the 100.00 it had before.
    EXPECT_EQ(game.areaLabels().value(2), QStringLiteral("0"));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("100.00"));

    game.placebet(QStringLiteral("3"));
    ASSERT_TRUE(Jackpot::waitFor([&] { return game.areaLabels().value(2) == QLatin1String("100"); }));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("987.5")); // not rounded to two decimals
    // A reply without a readable balance leaves the stored one alone.
    game.placebet(QStringLiteral("3"));
    // The bet still counts although its balance is empty: chip 2 is worth 100, so the second
    // accepted one makes 200.
    ASSERT_TRUE(Jackpot::waitFor([&] { return game.areaLabels().value(2) == QLatin1String("200"); }));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("987.5"));
}

TEST(Jackpot, LabelsShowTheOwnStakeAloneAndTheTotalsAsTheyCome)
{
    Jackpot f;
    JPTSocketManager &game = *f.game;
    // Only three of the six areas are named, and one of those has an empty amount. Both an empty
    // and an absent amount have to show as "0".
    const QJsonObject totals{{QStringLiteral("high_card_amount"), QStringLiteral("1200")},
        {QStringLiteral("pair_amount"), QString()}, {QStringLiteral("set_amount"), QStringLiteral("50")}};
    game.onTimer(QStringLiteral("15"));
    // A new round starts every label at "0"; the same round shows its totals.
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("0"), {}, {}, totals));
    EXPECT_EQ(game.totals(), QStringList(6, QStringLiteral("0")));
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("0"), {}, {}, totals));
    EXPECT_EQ(game.totals(),
        (QStringList{QStringLiteral("1200"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("50")}));
    // Totals and own stakes are kept apart: 1200 on the first area leaves its label at "0", as the
    // player has bet nothing there.
    EXPECT_EQ(game.areaLabels(), QStringList(6, QStringLiteral("0")));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":5,"wallet":"90"})"));
    game.chooseChip(0);
    // Area "2" is index 1, and chip 0 adds 10 to it.
    game.placebet(QStringLiteral("2"));
    ASSERT_TRUE(Jackpot::waitFor([&] { return game.areaLabels().value(1) == QLatin1String("10"); }));
    // Back from the background: the totals show "0" even for the same round,
    // and the round's own stakes stay.
    game.resume();
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("0"), {}, {}, totals));
    EXPECT_EQ(game.totals(), QStringList(6, QStringLiteral("0")));
    // The stake is still 10 although this status came after a resume, because the round id is the
    // same.
    EXPECT_EQ(game.stakes().value(1), 10);
    EXPECT_EQ(game.areaLabels().value(1), QStringLiteral("10"));
    // A new round starts them at "0".
    game.onStatus(Jackpot::status(QStringLiteral("j2"), QStringLiteral("0"), {}, {}, totals));
    EXPECT_EQ(game.stakes().value(1), 0);
}

TEST(Jackpot, ADecidedRoundIsRevealedOnlyOnceTheConnectionIsBack)
{
    Jackpot f;
    JPTSocketManager &game = *f.game;
    const QStringList dealt{QStringLiteral("RP5"), QStringLiteral("RP6"), QStringLiteral("RP7")};
    const QJsonObject pure{{QStringLiteral("winning"), QStringLiteral("5")}};
    game.onTimer(QStringLiteral("3"));
    game.resume();
    // onConnected() is never called in this test, so only the two-second limit can release the
    // round.
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("1"), pure, dealt));
    EXPECT_TRUE(game.gamestart()); // held back until connected or two seconds pass
    f.clock.advance(2000);
    // The hold is over, so the same decided status now shuts betting and sets the countdown to
    // "0".
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("1"), pure, dealt));
    EXPECT_FALSE(game.gamestart());
    EXPECT_TRUE(game.waiting());
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    // The cards turn 300 ms after the decision, and their names come out in lower case, "RP5" as
    // "rp5".
    f.clock.advance(300);
    EXPECT_EQ(game.faces(), (QStringList{QStringLiteral("rp5"), QStringLiteral("rp6"), QStringLiteral("rp7")}));
    // The winning value counts from 1 and the highlighted list from 0, so "5" lights index 4.
    EXPECT_EQ(game.highlighted(), QList<int>{4});
    f.clock.advance(4000);
    EXPECT_TRUE(game.faces().isEmpty());
    // The result and the profile are each asked for once when the reveal is over.
    EXPECT_TRUE(Jackpot::waitFor([&] {
        return f.op.posts(QStringLiteral("api/jackpot/get_result")).size() == 1
            && f.op.posts(QStringLiteral("api/User/profile")).size() == 1;
    }));
    EXPECT_EQ(game.coins()->count(), 0); // no chips on this table
}

// The reveal shows the decided round's cards, even when the next round's
// status came before they turned, and a replayed decision reveals nothing.
TEST(Jackpot, OneRevealPerRoundWithTheDecidedCards)
{
    Jackpot f;
    JPTSocketManager &game = *f.game;
    const QStringList dealt{QStringLiteral("RP5"), QStringLiteral("RP6"), QStringLiteral("RP7"), QStringLiteral("BL2")};
    const QJsonObject pure{{QStringLiteral("winning"), QStringLiteral("5")}};
    game.onTimer(QStringLiteral("2"));
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("0")));
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("1"), pure, dealt));
    // Round j2 is stored while the cards of j1 have yet to turn, so the reveal can't rely on the
    // latest status.
    game.onTimer(QStringLiteral("15"));
    game.onStatus(Jackpot::status(QStringLiteral("j2"), QStringLiteral("0")));
    f.clock.advance(300);
    // A fourth card stacks on the last slot.
    EXPECT_EQ(game.faces(), (QStringList{QStringLiteral("rp5"), QStringLiteral("rp6"), QStringLiteral("bl2")}));
    f.clock.advance(4000);
    ASSERT_TRUE(Jackpot::waitFor([&] { return f.op.posts(QStringLiteral("api/jackpot/get_result")).size() == 1; }));
    // The result is asked for j1, the decided round, although j2 is the one now stored.
    EXPECT_EQ(ScriptedOperator::value(
                  f.op.posts(QStringLiteral("api/jackpot/get_result")).first(), QStringLiteral("game_id")),
        QStringLiteral("j1"));
    // The flip count is noted first, because faces() is empty both before and after a reveal and
    // couldn't show by itself that a replay turned cards.
    const int flips = game.flips();
    game.onTimer(QStringLiteral("0"));
    game.onStatus(Jackpot::status(QStringLiteral("j1"), QStringLiteral("1"), pure, dealt));
    EXPECT_EQ(game.flips(), flips);
    EXPECT_TRUE(game.faces().isEmpty());
}
