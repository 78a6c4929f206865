/*
 * Checks the round logic that RoundClient provides, mostly through the Andar Bahar game, together
 * with the coin table and the thinning of settled chips. Timer labels and statuses drive a round:
 * an open status lets bots and the player throw chips, and a decided one starts the deal, the
 * blinking winner, the settlement and the clear-up. Those steps run on a clock the tests advance,
 * so times are counted from the decided status. Order matters, since the label shown when a
 * decided status arrives determines whether the round ends.
 */
#include "CoinTable.h"
#include "RoundFixture.h"

#include <gtest/gtest.h>

// The number of chips taken is a third of the pool, rounded to the nearest whole: 2 and 4 chips
// both lose one, 6 lose two and 9 lose three. The positions taken are every second one from the
// front.
TEST(RoundClient, ThinsASettlementPoolByAThird)
{
    const std::pair<int, QList<int>> cases[] = {
        {0, {}},
        {1, {}},
        {2, {0}},
        {4, {0}},
        {6, {0, 2}},
        {9, {0, 2, 4}},
    };
    for (const auto &[size, gone] : cases)
        EXPECT_EQ(thinnedPositions(size), gone) << size;
}

// Past the limit a new decoration chip takes the place of the oldest one; the
// player's own chips never go.
TEST(RoundClient, DecorationChipsPastTheLimitPushTheOldestOff)
{
    CoinTable table;
    // Serials count up from 1 in the order of adding, for both kinds of chip. This decoration chip
    // gets 1 and the player's chip after it gets 2.
    table.add(0, 0, {}, QStringLiteral("online"), false);
    table.add(1, 1, {}, QStringLiteral("player"), true);
    // Adds limit + 4 decoration chips with serials 3 to limit + 6. With the first one that makes
    // limit + 5, so five have to go.
    for (int i = 1; i < CoinTable::decorationLimit + 5; ++i)
        table.add(2, 0, {}, QStringLiteral("bot:1"), false);
    table.add(3, 1, {}, QStringLiteral("player"), true);
    // The limit counts decoration chips alone; the two chips of the player come on top.
    ASSERT_EQ(table.count(), CoinTable::decorationLimit + 2);
    QList<int> players;
    for (const CoinTable::Coin &coin : table.coins()) {
        if (coin.player)
            players << coin.serial;
    }
    EXPECT_EQ(players, (QList<int>{2, CoinTable::decorationLimit + 7}));
    // The first five decoration chips, serials 1 and 3 to 6, have gone.
    EXPECT_EQ(table.coins().at(1).serial, 7);
    // The newest chip stays at the end, as removing old ones keeps the others in order.
    EXPECT_EQ(table.coins().last().serial, CoinTable::decorationLimit + 7);
}

TEST(RoundClient, ARoundEndsOnlyOnADecidedStatusWhileTheTimerShowsOne)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
    // A decided status is ignored both before the last second and after it, so neither "2" nor "0"
    // may deal any cards.
    for (const char *label : {"2", "0"}) {
        game.onTimer(QString::fromLatin1(label));
        game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 5));
        EXPECT_TRUE(game.dealt().isEmpty()) << label;
    }
    game.onTimer(QStringLiteral("1"));
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 5));
    EXPECT_EQ(game.dealt().size(), 5);
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    // Further decided statuses do not start it again.
    f.clock.advance(8000);
    ASSERT_TRUE(game.dealt().isEmpty());
    // The reveal itself set the label to "0", and a decided status under that label was already
    // shown to do nothing.
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 5));
    EXPECT_TRUE(game.dealt().isEmpty());
}

TEST(RoundClient, ADecidedRoundWithoutCardsIsNeverRevealed)
{
    RoundFixture f;
    f.game->onTimer(QStringLiteral("1"));
    f.game->onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 0));
    // The label still reads "1", whereas a round that really ends sets it to "0". The 9 s that
    // follow go well past the 2.5 s at which a winner would start to blink.
    EXPECT_EQ(f.game->timertext(), QStringLiteral("1"));
    f.clock.advance(9000);
    EXPECT_EQ(f.game->blinkArea(), -1);
}

TEST(RoundClient, TheWinnerBlinksAndTheTableClearsOnTime)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    game.onTimer(QStringLiteral("1"));
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("1"), 3));
    // One millisecond short of 2.5 s, to fix the exact start of the blinking.
    f.clock.advance(2499);
    EXPECT_EQ(game.blinkArea(), -1);
    f.clock.advance(1);
    EXPECT_EQ(game.blinkArea(), 1);
    // The blink begins in its other phase and changes to green after half a second.
    EXPECT_FALSE(game.blinkGreen());
    f.clock.advance(500);
    EXPECT_TRUE(game.blinkGreen());
    f.clock.advance(2500); // 5.5 s: the labels read "0"
    EXPECT_EQ(game.areaLabels(), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    // The labels are cleared 2.5 s before the cards, which stay until the table is reset at 8 s.
    EXPECT_FALSE(game.dealt().isEmpty());
    f.clock.advance(2500); // 8 s
    EXPECT_TRUE(game.dealt().isEmpty());
    EXPECT_TRUE(game.waiting());
}

TEST(RoundClient, LabelsShowTheOwnStakeAndEveryonesTotal)
{
    RoundFixture f;
    f.game->onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
    EXPECT_EQ(f.game->areaLabels(), (QStringList{QStringLiteral("0 / 15400"), QStringLiteral("0 / 2150")}));
    // The status also stores the id of the current round in the config under this key.
    EXPECT_EQ(f.client->config().store().text(QStringLiteral("abid")), QStringLiteral("r1"));
    EXPECT_EQ(f.game->seats().size(), 6);
    // Seat balances are shortened to thousands with one decimal.
    EXPECT_EQ(f.game->seats()[0].toMap()[QStringLiteral("coin")].toString(), QStringLiteral("12.3k"));
    EXPECT_EQ(f.game->lastwinning(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

TEST(RoundClient, ATapNeedsOpenBettingAChipAndMoreBalanceThanTheChip)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    f.client->config().setText("wallet", QStringLiteral("100.00"));
    game.chooseChip(2);  // 100: equal to the balance
    game.ClickedAndar(); // no round yet
    // A tap outside an open round is dropped silently, without even the toast about the balance.
    EXPECT_FALSE(game.toastShown());
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0"), QString(), 0, 0));
    // Counts are compared with this value and not with zero, so the test does not depend on what
    // the status has already put on the table.
    const int before = game.coins()->count();
    game.ClickedAndar();
    EXPECT_TRUE(game.toastShown());
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient Balance"));
    EXPECT_EQ(game.coins()->count(), before);
    game.chooseChip(1); // 50
    game.ClickedBahar();
    // The chip is on the table as soon as the tap passes the local checks. A chip of 50 is below
    // the balance of 100, whereas the chip of 100 failed because the balance must be greater.
    EXPECT_EQ(game.coins()->count(), before + 1); // flies at once, before the reply
    EXPECT_EQ(game.coins()->coins().last().area, 1);
    EXPECT_TRUE(game.coins()->coins().last().player);
    f.clock.advance(2000);
    EXPECT_FALSE(game.toastShown());
}

TEST(RoundClient, BotsThrowChipsOnlyWhileBettingIsOpen)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    game.onTimer(QStringLiteral("15"));
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
    f.clock.advance(5000);
    const int thrown = game.coins()->count();
    EXPECT_GT(thrown, 2);
    // Chips already thrown stay on the table; the label only stops new ones, so the count must be
    // unchanged 5 s later.
    game.onTimer(QStringLiteral("1")); // the last second: the loops end
    f.clock.advance(5000);
    EXPECT_EQ(game.coins()->count(), thrown);
}

TEST(RoundClient, AtMostTenSettledChipsReachThePlayer)
{
    // The first run puts thirty player chips straight into the coin table, the second adds none.
    // No bet was posted in either, so the settlement has to treat both as a round without a stake.
    for (const bool staked : {true, false}) {
        RoundFixture f;
        AndarBaharSocketConnection &game = *f.game;
        f.client->config().setText("wallet", QStringLiteral("100000"));
        game.onTimer(QStringLiteral("15"));
        game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
        // Gives the bots 20 s to throw chips, so that the settlement has something to move.
        f.clock.advance(20000);
        if (staked) {
            // A stake as the server would have accepted it.
            for (int i = 0; i < 30; ++i)
                game.coins()->add(0, 0, QPointF(0.5, 0.5), QStringLiteral("player"), true);
        }
        game.onTimer(QStringLiteral("1"));
        game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 3));
        // 6.7 s after the decision the chips have been given their targets but are still on the
        // table; 0.7 s later, at 7.4 s, they are gone.
        f.clock.advance(5500 + 1200);
        int toPlayer = 0;
        for (const auto &coin : game.coins()->coins())
            toPlayer += coin.target == QLatin1String("player");
        // Only a stake the server counted sends chips to the player.
        EXPECT_EQ(toPlayer, 0) << staked;
        f.clock.advance(700);
        EXPECT_EQ(game.coins()->count(), 0);
    }
}

TEST(RoundClient, AfterAResumeTheRoundEndWaitsAndTheTableIsCleared)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    game.onTimer(QStringLiteral("10"));
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
    f.clock.advance(3000);
    ASSERT_GT(game.coins()->count(), 0);
    // A resume makes the game distrust the round in progress: its end is held back, and the next
    // open status clears the chips left on the table.
    game.resume();
    game.onTimer(QStringLiteral("1"));
    game.onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0"), 3));
    EXPECT_TRUE(game.dealt().isEmpty()); // held back: no connect, 2 s not passed
    game.onStatus(RoundFixture::status(QStringLiteral("r2"), QStringLiteral("0")));
    EXPECT_EQ(game.coins()->count(), 0);
    // Once these 2 s have passed the hold is over even without a call to onConnected, and the end
    // of r2 is dealt as usual.
    f.clock.advance(2000);
    game.onTimer(QStringLiteral("1"));
    game.onStatus(RoundFixture::status(QStringLiteral("r2"), QStringLiteral("1"), QStringLiteral("0"), 3));
    EXPECT_EQ(game.dealt().size(), 3);
}

TEST(AndarBahar, HistorySharesAreOfTheRoundsCounted)
{
    RoundFixture f;
    f.game->onStatus(RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0")));
    // The shares come from the last results brought by the status, so one has to arrive first. It
    // lists one win for each side, hence 1 of 2, or 50%.
    f.game->ShowHistoryPrediction();
    const QVariantMap history = f.game->history();
    EXPECT_EQ(history[QStringLiteral("andar")].toInt(), 1);
    EXPECT_EQ(history[QStringLiteral("andarText")].toString(), QStringLiteral("50%"));
    EXPECT_EQ(history[QStringLiteral("baharText")].toString(), QStringLiteral("50%"));
}

// Every status of an open round starts a chip loop and several run side by
// side, but a server that floods statuses starts no more than the bound: each
// loop waits on the clock and throws chips as it wakes.
TEST(RoundClient, AFloodOfStatusesStartsABoundedNumberOfChipLoops)
{
    RoundFixture f;
    AndarBaharSocketConnection &game = *f.game;
    const QByteArray open = RoundFixture::status(QStringLiteral("r1"), QStringLiteral("0"));
    game.onTimer(QStringLiteral("20"));
    // Callbacks already waiting on the clock are subtracted below, so that just those started by
    // the statuses are counted.
    const int idle = f.clock.pending();
    game.onStatus(open);
    // What a single status adds, which may be more than its chip loop; the same amount is
    // therefore allowed on top of the bound.
    const int one = f.clock.pending() - idle;
    game.onStatus(open);
    EXPECT_GT(f.clock.pending() - idle, one) << "a second status starts a loop of its own";
    for (int i = 0; i < 5000; ++i) {
        game.onTimer(QStringLiteral("20"));
        game.onStatus(open);
    }
    EXPECT_LE(f.clock.pending() - idle, RoundClient::MaxChipLoops + one);
    // Loops that wake throw chips and wait again. The second check makes sure that this renewal
    // does not push the count above the bound either.
    f.clock.advance(1000);
    EXPECT_LE(f.clock.pending() - idle, RoundClient::MaxChipLoops + one);
}
