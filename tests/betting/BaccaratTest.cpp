/*
 * Plays baccarat rounds by feeding timer and status events to BaccaratSocketManager, with a
 * scripted operator and a clock that moves only by hand. A running timer with an undecided status
 * takes bets; a decided status closes them and starts the end of the round. Counted from that
 * status, the cards show at 1300 ms, the table clears and the profile is read at 5300 ms, and the
 * results are asked for by 6300 ms. The card-splitting rule is also checked on its own.
 */
#include "BaccaratHands.h"
#include "BaccaratSocketManager.h"
#include "CardFixture.h"

#include <gtest/gtest.h>

namespace {

using Baccarat = CardFixture<BaccaratSocketManager>;

// The winning area is sent as text; in these tests "0" is the Player and "1" the Banker.
QJsonObject won(const QString &winning)
{
    return QJsonObject{{QStringLiteral("winning"), winning}};
}

const QJsonObject totals{{QStringLiteral("player_amount"), 500}, {QStringLiteral("banker_amount"), 40}};

// Counts the player's own chips, since other chips also lie on the table and the total would prove
// nothing about a bet.
int playerCoins(const CoinTable &table)
{
    int n = 0;
    for (const CoinTable::Coin &coin : table.coins())
        n += coin.player;
    return n;
}

} // namespace

TEST(Baccarat, OnlyTheGateHoldsABetAndOnlyAnAcceptedOneCounts)
{
    Baccarat f;
    BaccaratSocketManager &game = *f.game;
    const QString bets = QStringLiteral("api/Baccarat/place_bet");
    // The replies are used in order: the first bet sent is refused and the second accepted.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Insufficient balance"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":5,"wallet":"1234.5"})"));
    game.chooseChip(2); // 100, more than the 100.00 the player has is no matter
    // Less than the chip's 100, and the request still goes out: the operator decides whether the
    // balance is enough.
    f.config().setText("wallet", QStringLiteral("5.00"));
    game.placebet(QStringLiteral("0"));
    EXPECT_EQ(f.toasts().text(), QStringLiteral("Please wait for the round to start"));
    game.onTimer(QStringLiteral("15"));
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("0"), {}, {}, totals));
    EXPECT_TRUE(game.betOpen()); // the banner, for two seconds
    f.clock.advance(2000);
    EXPECT_FALSE(game.betOpen());
    // The earlier toast is taken away, so that a toast seen after the refusal could only be a new
    // one.
    f.toasts().hide();
    // betOpen is already false and the bet is still sent, so betOpen follows the banner and is not
    // what lets bets through.
    game.placebet(QStringLiteral("0"));
    ASSERT_TRUE(Baccarat::waitFor([&] { return f.op.posts(bets).size() == 1; }));
    Baccarat::waitFor([] { return false; }, 150);
    EXPECT_FALSE(f.toasts().shown()); // a refusal is dropped without a word
    EXPECT_EQ(playerCoins(*game.coins()), 0);
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("5.00"));

    game.placebet(QStringLiteral("0"));
    ASSERT_TRUE(Baccarat::waitFor([&] { return playerCoins(*game.coins()) == 1; }));
    // The player's own stake stands before the slash and the total from the status after it. Had
    // the refused bet counted, this would read 200/500.
    EXPECT_EQ(game.areaLabels().value(0), QStringLiteral("100/500"));
    EXPECT_EQ(game.areaLabels().value(1), QStringLiteral("0/40"));
    // The reply's 1234.5 is stored with two decimals.
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("1234.50"));
    EXPECT_EQ(ScriptedOperator::names(f.op.posts(bets).last()), QStringLiteral("user_id,token,game_id,bet,amount"));
    EXPECT_EQ(ScriptedOperator::value(f.op.posts(bets).last(), QStringLiteral("game_id")), QStringLiteral("b1"));
}

TEST(Baccarat, ADecidedStatusEndsTheRoundWhateverTheTimerShows)
{
    Baccarat f;
    BaccaratSocketManager &game = *f.game;
    const QStringList dealt{QStringLiteral("RP2"), QStringLiteral("BL9"), QStringLiteral("RS3"), QStringLiteral("BPK"),
        QStringLiteral("RP5")};
    game.onTimer(QStringLiteral("12"));
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("0")));
    // The timer still has 12 s to show, but the decision sets it to 0 and closes the betting.
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("1"), won(QStringLiteral("1")), dealt));
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    EXPECT_FALSE(game.gamestart());
    game.placebet(QStringLiteral("1"));
    EXPECT_EQ(f.toasts().text(), QStringLiteral("Please wait for the round to start"));
    f.clock.advance(1000);
    // The flip begins by 1000 ms while the faces are still empty; they come 300 ms later, so the
    // cards turn before they can be read.
    EXPECT_EQ(game.flips(), 1);
    EXPECT_TRUE(game.faces().isEmpty());
    f.clock.advance(300);
    EXPECT_EQ(game.faces().size(), 5);
    EXPECT_EQ(game.highlighted(), QList<int>{1});
    // Another decided status of the same round starts nothing more.
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("1"), won(QStringLiteral("1")), dealt));
    f.clock.advance(3999); // 5.299 s
    EXPECT_FALSE(game.faces().isEmpty());
    EXPECT_TRUE(f.op.posts(QStringLiteral("api/User/profile")).isEmpty());
    // 1000 + 300 + 3999 + 1 = 5300 ms: cards, stakes and chips go in this one step, and only now
    // is the profile asked for.
    f.clock.advance(1);
    EXPECT_TRUE(game.faces().isEmpty());
    EXPECT_EQ(game.areaLabels(), QStringList(5, QStringLiteral("0")));
    EXPECT_EQ(game.coins()->count(), 0);
    EXPECT_TRUE(Baccarat::waitFor([&] { return f.op.posts(QStringLiteral("api/User/profile")).size() == 1; }));
    f.clock.advance(1000); // 6.3 s
    EXPECT_TRUE(Baccarat::waitFor([&] { return f.op.posts(QStringLiteral("api/baccarat/get_result")).size() == 1; }));
    // Still one flip, so the repeated status did not start a second reveal.
    EXPECT_EQ(game.flips(), 1);
}

TEST(Baccarat, AfterAResumeTheRoundEndDoesNotWait)
{
    Baccarat f;
    BaccaratSocketManager &game = *f.game;
    game.onTimer(QStringLiteral("10"));
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("0")));
    // Chips reach the table during betting without a bet from the player; the test needs some
    // there to see them cleared.
    f.clock.advance(3000);
    ASSERT_GT(game.coins()->count(), 0);
    game.resume();
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("1"), won(QStringLiteral("0")),
        {QStringLiteral("RP2"), QStringLiteral("BL9"), QStringLiteral("RS3"), QStringLiteral("BPK")}));
    // The clock has not moved since the status, so the chips went at once and not at 5300 ms as in
    // a watched round. The cards keep their 1300 ms.
    EXPECT_EQ(game.coins()->count(), 0);
    EXPECT_FALSE(game.gamestart());
    f.clock.advance(1300);
    EXPECT_EQ(game.faces().size(), 4);
}

TEST(Baccarat, TheFifthCardGoesToTheHandThatDrew)
{
    // The lists hold positions in the deal, not ranks. The first four cards alternate, starting
    // with the Player; a fifth goes to the Player if that hand draws, otherwise to the Banker. In
    // the last row king and queen count 0, so the Player draws position 4 and the Banker, on 3
    // against a 9, position 5.
    struct Case
    {
        QStringList dealt;
        QList<int> player, banker;
    };
    const Case cases[] = {
        {{QStringLiteral("RP2"), QStringLiteral("BL9"), QStringLiteral("RS3"), QStringLiteral("BPK")}, {0, 2}, {1, 3}},
        // The Player's 5 draws; the Banker stands.
        {{QStringLiteral("RP2"), QStringLiteral("BL6"), QStringLiteral("RS3"), QStringLiteral("BPA"),
             QStringLiteral("RP4")},
            {0, 2, 4}, {1, 3}},
        // The Player's 7 stands; the Banker's 3 draws.
        {{QStringLiteral("RP3"), QStringLiteral("RS2"), QStringLiteral("BL4"), QStringLiteral("BPA"),
             QStringLiteral("RP9")},
            {0, 2}, {1, 3, 4}},
        {{QStringLiteral("RPK"), QStringLiteral("RS2"), QStringLiteral("BLQ"), QStringLiteral("BPA"),
             QStringLiteral("RP9"), QStringLiteral("BL3")},
            {0, 2, 4}, {1, 3, 5}},
    };
    for (const Case &c : cases) {
        const auto hands = baccarat::hands(c.dealt);
        EXPECT_EQ(hands.player, c.player) << c.dealt.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(hands.banker, c.banker) << c.dealt.join(QLatin1Char(' ')).toStdString();
    }
}

// A stake on a losing area brings the player no chips, and the reveal keeps
// the decided round's cards when a later status arrives before they show.
TEST(Baccarat, OnlyAWinningStakePaysAndTheDecidedCardsShow)
{
    Baccarat f;
    BaccaratSocketManager &game = *f.game;
    const QString bets = QStringLiteral("api/Baccarat/place_bet");
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":5,"wallet":"90"})"));
    game.chooseChip(0);
    game.onTimer(QStringLiteral("15"));
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("0")));
    game.placebet(QStringLiteral("0")); // Player, which loses
    ASSERT_TRUE(Baccarat::waitFor([&] { return playerCoins(*game.coins()) == 1; }));
    // Seven cards for six slots: the last, rs7, takes the place of bl3.
    const QStringList dealt{QStringLiteral("RP2"), QStringLiteral("BL9"), QStringLiteral("RS3"), QStringLiteral("BPK"),
        QStringLiteral("RP5"), QStringLiteral("BL3"), QStringLiteral("RS7")};
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("1"), won(QStringLiteral("1")), dealt));
    // The same round again, now without cards. The reveal is still to come, and reading this
    // status instead would leave it nothing to show.
    game.onStatus(Baccarat::status(QStringLiteral("b1"), QStringLiteral("1"), won(QStringLiteral("1"))));
    f.clock.advance(1300);
    // A seventh card stacks on the sixth slot.
    EXPECT_EQ(game.faces(),
        (QStringList{QStringLiteral("rp2"), QStringLiteral("bl9"), QStringLiteral("rs3"), QStringLiteral("bpk"),
            QStringLiteral("rp5"), QStringLiteral("rs7")}));
    // 1300 + 3300 = 4600 ms after the decision, which is before the table clears at 5300 ms, so
    // the payout's chips can still be looked at.
    f.clock.advance(2000 + 600 + 700);
    // Without chips the loop below would pass without checking one.
    ASSERT_GT(game.coins()->count(), 0);
    for (const CoinTable::Coin &coin : game.coins()->coins())
        EXPECT_NE(coin.target, QStringLiteral("player"));
}
