/*
 * Plays seven-up-down rounds against the manager and checks the jar, the lit area, the chips, the
 * labels and the wallet. A tick followed by a status "0" opens a round, and a status "1" with the
 * total as its card decides it. Bets go out to a scripted operator whose answers arrive in real
 * time, so those checks use waitFor, while the round's own steps move only with the manual clock.
 */
#include "WheelFixture.h"
#include "sevenupdownmanager.h"

#include <gtest/gtest.h>

namespace {

using SevenUpDown = CardFixture<sevenupdownmanager>;

const QString bets = QStringLiteral("api/SevenUp/place_bet");

// The totals are fixed at 300 down, 700 up and 50 tie, which is where the second half of labels
// such as "0 / 300" comes from. The decided total travels in cards.
QByteArray status(const QString &id, const QString &state, const QStringList &cards = {})
{
    const QJsonObject totals{{QStringLiteral("down_bet"), 300}, {QStringLiteral("up_bet"), 700},
        {QStringLiteral("tie_bet"), 50},
        {QStringLiteral("last_winning"), QJsonArray{QJsonObject{{QStringLiteral("winning"), QStringLiteral("2")}}}}};
    // The round's winning code is never read: the total alone decides.
    return wheel::status(id, state, {{QStringLiteral("winning"), QStringLiteral("9")}}, totals, cards);
}

} // namespace

// Every total from 2 to 12: the jar lifts on its dice, its area lights and
// the chips drop into that area.
TEST(SevenUpDown, TheJarShowsTheServersTotal)
{
    // 1 and 13 lie just outside what two dice can show: the jar goes back to rest for them, yet
    // the area still lights, 0 for 1 and 1 for 13.
    for (int total = 1; total <= 13; ++total) {
        SevenUpDown f;
        sevenupdownmanager &game = *f.game;
        const bool real = total >= 2 && total <= 12;
        // Area 0 is below seven, 1 above it and 2 seven itself, the same order as the labels and
        // stakes.
        const int area = total < 7 ? 0 : total > 7 ? 1 : 2;
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), {QString::number(total)}));
        // A later record must not change what is shown.
        game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0"), {QStringLiteral("12")}));
        // Time since the decision adds up over the advances: shaking at 100 ms, dice shown at
        // 1900, area lit at 4000, dark again by 6600. With a total of 4, area 0 must light
        // although the later record's 12 belongs to area 1.
        f.clock.advance(100);
        EXPECT_EQ(game.jar(), QStringLiteral("shaking")) << total;
        f.clock.advance(1800);
        EXPECT_EQ(game.jar(), real ? QStringLiteral("lifted") : QStringLiteral("rest")) << total;
        if (real) {
            const QList<int> dice = sevenupdownmanager::dicePair(total);
            ASSERT_EQ(dice.size(), 2);
            EXPECT_TRUE(dice.at(0) >= 1 && dice.at(0) <= 6 && dice.at(1) >= 1 && dice.at(1) <= 6) << total;
            EXPECT_EQ(dice.at(0) + dice.at(1), total);
            EXPECT_EQ(game.total(), total);
        }
        f.clock.advance(2100);
        EXPECT_EQ(game.lit(), QList<int>{area}) << total;
        EXPECT_EQ(sevenupdownmanager::areaOfTotal(QString::number(total)), area);
        f.clock.advance(2000 + 600);
        EXPECT_TRUE(game.lit().isEmpty());
        for (const CoinTable::Coin &coin : game.coins()->coins())
            EXPECT_EQ(coin.area, area) << total;
    }
    EXPECT_EQ(sevenupdownmanager::areaOfTotal(QStringLiteral("x")), -1);
}

TEST(SevenUpDown, OnlyA200PlacesAndARefusalShowsTheNotice)
{
    SevenUpDown f;
    sevenupdownmanager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("5000"));
    // Answers are used in the order queued, one for each bet that is sent. The tap made while
    // betting is closed sends nothing, so the 406 is still there for the first tap of the open
    // round.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Insufficient balance"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":500,"message":"down","wallet":"1.00"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":4,"wallet":"1234.5"})"));
    game.enter();
    game.ClickedSevenUp();
    EXPECT_TRUE(f.op.posts(bets).isEmpty()); // closed: nothing, not even a notice
    EXPECT_TRUE(game.toastText().isEmpty());
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    // Chip 2 is worth 100, the stake that shows up once the third bet is accepted.
    game.chooseChip(2);
    game.ClickedSevenUp();
    ASSERT_TRUE(SevenUpDown::waitFor([&] { return game.notice(); }));
    f.clock.advance(1000);
    EXPECT_FALSE(game.notice());
    game.ClickedSevenUp();
    ASSERT_TRUE(SevenUpDown::waitFor([&] { return f.op.posts(bets).size() == 2; }));
    // The condition cannot hold, so this spends the full 150 and gives the answer to the second
    // bet time to be handled. Without it the checks for an unchanged stake and wallet could pass
    // simply by running too early.
    SevenUpDown::waitFor([] { return false; }, 150);
    EXPECT_EQ(game.stakes().value(1), 0); // a 500 is no placed bet
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("5000"));
    EXPECT_EQ(wheel::playerChips(*game.coins()), 0);
    game.ClickedSevenUp();
    ASSERT_TRUE(SevenUpDown::waitFor([&] { return game.stakes().value(1) == 100; }));
    EXPECT_EQ(wheel::playerChips(*game.coins()), 1);
    // A label reads the player's own stake, then the table's total from the status.
    EXPECT_EQ(game.areaLabels().value(1), QStringLiteral("100 / 700"));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("1234.50"));
    EXPECT_EQ(game.lastwinning(), QStringList{QStringLiteral("2")});
}

// The labels keep the round's stakes through the settlement and read "0"
// only at the clear-up, 8.5 s after the decision.
TEST(SevenUpDown, TheLabelsReadZeroAtTheClearUp)
{
    SevenUpDown f;
    sevenupdownmanager &game = *f.game;
    f.config().setText("wallet", QStringLiteral("5000"));
    // No chip is chosen in this test, so the bet below uses the starting chip of 10.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"4990"})"));
    game.enter();
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.ClickedSevenUp();
    ASSERT_TRUE(SevenUpDown::waitFor([&] { return game.stakes().value(1) == 10; }));
    const QStringList staked{QStringLiteral("0 / 300"), QStringLiteral("10 / 700"), QStringLiteral("0 / 50")};
    EXPECT_EQ(game.areaLabels(), staked);
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), {QStringLiteral("9")}));
    f.clock.advance(6000); // the settlement starts
    EXPECT_TRUE(game.waiting());
    EXPECT_EQ(game.areaLabels(), staked);
    // 6000 + 2499 stops one millisecond short of the clear-up at 8500, and the next advance of 1
    // lands on it, which pins the moment exactly.
    f.clock.advance(2499);
    EXPECT_EQ(game.areaLabels(), staked);
    f.clock.advance(1);
    EXPECT_EQ(game.areaLabels(), QStringList(3, QStringLiteral("0")));
    EXPECT_EQ(game.stakes(), QList<int>(3, 0));
}

// The next round opening before the clear-up keeps its own stakes; a purse
// below every chip offers to add cash.
TEST(SevenUpDown, TheClearUpLeavesTheNextRoundAlone)
{
    SevenUpDown f;
    sevenupdownmanager &game = *f.game;
    f.client->services().panels.add(QStringLiteral("AddCash"), {});
    f.config().setText("wallet", QStringLiteral("5000"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"4990"})"));
    game.enter();
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), {QStringLiteral("4")}));
    // 7000 falls between r1's settlement at 6000 and its clear-up at 8500. The bet on r2 is placed
    // in that gap, and the advance of 1500 then reaches r1's clear-up with r2's stake of 10 on the
    // table.
    f.clock.advance(7000);
    game.onTimer(QStringLiteral("15"));
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0")));
    game.ClickedSeveDown();
    ASSERT_TRUE(SevenUpDown::waitFor([&] { return game.stakes().value(0) == 10; }));
    f.clock.advance(1500);
    EXPECT_EQ(game.stakes().value(0), 10);
    EXPECT_EQ(wheel::playerChips(*game.coins()), 1);
    // 5 is less than even the starting chip of 10. The tap after r2's clear-up therefore leaves
    // the bet amount at "0" and brings up the panel registered at the top of the test.
    f.config().setText("wallet", QStringLiteral("5"));
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("1"), {QStringLiteral("4")}));
    f.clock.advance(8500);
    game.onTimer(QStringLiteral("15"));
    game.ClickedSevenUp();
    EXPECT_EQ(game.betamount(), QStringLiteral("0"));
    EXPECT_EQ(f.client->services().panels.current(), QStringLiteral("AddCash"));
}
