/*
 * Checks JMSocket, a table with six dice and six areas, by sending it timer events and statuses
 * and reading back dice, stakes and chips. Dice are thrown from a decided status, land one after
 * another on the fixture's clock, and are put away with the stakes when the round is over. A bet
 * passes through checks for an open round, a known face and the balance before it is posted, and
 * its chip and stake appear only after a 200. Replies come through waitFor.
 */
#include "JMSocket.h"
#include "WheelFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using JhandiMunda = CardFixture<JMSocket>;

const QString bets = QStringLiteral("api/JhandiMunda/place_bet");

// Totals are given for two areas only. Area 0 takes heart_amount, so a stake of 10 there reads "10
// / 250".
QByteArray status(const QString &id, const QString &state, const QStringList &dice = {})
{
    const QJsonObject totals{{QStringLiteral("heart_amount"), 250}, {QStringLiteral("club_amount"), 40}};
    return wheel::status(id, state, {}, totals, dice);
}

} // namespace

// Each die lands on a free slot of its own face's row, and those faces blink.
TEST(JhandiMunda, TheDiceLandOnTheServersFaces)
{
    QList<QStringList> rounds;
    // Six rounds in which all six dice show the same face, the case that needs the most slots in
    // one row.
    for (int face = 1; face <= 6; ++face)
        rounds.append(QStringList(6, QString::number(face)));
    // A mixed round: 4 comes three times, and "9" is no face and is left out, so five dice are
    // thrown: 4, 4, 4, 1, 2.
    rounds.append({QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("1"),
        QStringLiteral("2"), QStringLiteral("9")});
    for (const QStringList &dice : std::as_const(rounds)) {
        JhandiMunda f;
        JMSocket &game = *f.game;
        game.onTimer(QStringLiteral("15"));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
        game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), dice));
        // The next round's status, with other dice, arrives before any die has landed and must not
        // change the throw.
        game.onStatus(status(QStringLiteral("r2"), QStringLiteral("0"), {QStringLiteral("6")}));
        f.clock.advance(1000);
        QList<int> wanted;
        QSet<int> shown;
        for (const QString &die : dice) {
            if (die.toInt() >= 1 && die.toInt() <= 6) {
                wanted.append(die.toInt());
                // Lit areas count from 0 and faces from 1, so face 4 lights area 3.
                shown.insert(die.toInt() - 1);
            }
        }
        const QList<JMSocket::Die> thrown = game.thrown();
        ASSERT_EQ(thrown.size(), wanted.size()) << dice.join(u',').toStdString();
        QSet<QPair<int, int>> places;
        for (int i = 0; i < thrown.size(); ++i) {
            EXPECT_EQ(thrown.at(i).face, wanted.at(i));
            places.insert({thrown.at(i).face, thrown.at(i).slot});
        }
        EXPECT_EQ(places.size(), thrown.size());             // no two dice share a slot
        EXPECT_NE(thrown.first().slot, JMSocket::Slots - 1); // the last slot only when alone
        // Dice land 200 ms apart. With six dice, 1000 ms brings down five and the next 200 ms the
        // last; with five dice, 800 ms brings down four.
        f.clock.advance(200 * (thrown.size() - 1));
        EXPECT_EQ(game.landed(), thrown.size() - 1);
        f.clock.advance(200);
        EXPECT_EQ(game.landed(), thrown.size());
        const QList<int> lit = game.lit();
        // Compared as sets, so three dice on face 4 need its area lit only once and the order
        // doesn't matter.
        EXPECT_EQ(QSet<int>(lit.cbegin(), lit.cend()), shown);
        f.clock.advance(2500 + 2000);
        EXPECT_TRUE(game.thrown().isEmpty()); // put away with the table
        EXPECT_TRUE(game.lit().isEmpty());
    }
}

TEST(JhandiMunda, ABetIsPostedOnlyWhenAffordableAndCountedOnlyOnA200)
{
    JhandiMunda f;
    JMSocket &game = *f.game;
    f.config().setText("wallet", QStringLiteral("60"));
    // The first two bets are turned down, with 406 and 500, and the third is accepted.
    f.op.reply(bets, QByteArrayLiteral(R"({"code":406,"message":"Betting is closed for this round"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":500,"message":"down"})"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","bet_id":2,"wallet":"50"})"));
    game.enter();
    game.placebet(QStringLiteral("1"));
    EXPECT_EQ(game.toastText(), QStringLiteral("Please wait for the round to start"));
    game.onTimer(QStringLiteral("15"));
    EXPECT_TRUE(game.placeBanner());
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.chooseChip(2); // 100 against 60
    game.placebet(QStringLiteral("1"));
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient balance!"));
    EXPECT_TRUE(f.op.posts(bets).isEmpty());
    game.chooseChip(0);
    // Three bets are tried but only two posts are expected, because a face outside 1 to 6 is
    // dropped before posting.
    game.placebet(QStringLiteral("7")); // no such face
    game.placebet(QStringLiteral("1"));
    game.placebet(QStringLiteral("1"));
    ASSERT_TRUE(JhandiMunda::waitFor([&] { return f.op.posts(bets).size() == 2; }));
    // Gives both replies 150 ms to arrive. The posts alone would not show that the refusals left
    // stake and chips untouched.
    JhandiMunda::waitFor([] { return false; }, 150);
    EXPECT_EQ(game.stakes().value(0), 0);
    EXPECT_EQ(wheel::playerChips(*game.coins()), 0);
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient balance!")); // a refusal is silent
    game.placebet(QStringLiteral("1"));
    ASSERT_TRUE(JhandiMunda::waitFor([&] { return game.stakes().value(0) == 10; }));
    // The chip appears with the accepted reply and not at the tap, so the two refused bets have
    // left none behind.
    EXPECT_EQ(wheel::playerChips(*game.coins()), 1);
    EXPECT_EQ(game.areaLabels().value(0), QStringLiteral("10 / 250"));
    EXPECT_EQ(f.config().GetWallet(), QStringLiteral("50.00"));
    // The banner came with the timer event at 15 and goes away two seconds later.
    f.clock.advance(2000);
    EXPECT_FALSE(game.placeBanner());
}

// A "1" becomes "0" a second later unless a newer tick came; a stake anywhere
// brings the chips to the player.
TEST(JhandiMunda, TheLastSecondAndThePayout)
{
    JhandiMunda f;
    JMSocket &game = *f.game;
    f.config().setText("wallet", QStringLiteral("500"));
    f.op.reply(bets, QByteArrayLiteral(R"({"code":200,"message":"ok","wallet":"490"})"));
    game.enter();
    game.onTimer(QStringLiteral("1"));
    // This newer tick arrives before the second is up, so the pending change to "0" is dropped and
    // "15" stays.
    game.onTimer(QStringLiteral("15"));
    f.clock.advance(1000);
    EXPECT_EQ(game.timertext(), QStringLiteral("15"));
    game.onTimer(QStringLiteral("1"));
    f.clock.advance(1000);
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    game.onTimer(QStringLiteral("9"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.placebet(QStringLiteral("2"));
    ASSERT_TRUE(JhandiMunda::waitFor([&] { return game.stakes().value(1) == 10; }));
    // All dice show face 3 while the stake is on face 2, so the chips reach the player without a
    // matching die.
    const QStringList noSpade(6, QStringLiteral("3"));
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), noSpade));
    // The sum is 5.3 s: the first die starts landing after 1 s, six dice take 1.2 s, and the
    // remaining 3.1 s reach the point where the chips are in flight.
    f.clock.advance(1000 + 1200 + 2500 + 600);
    const int flying = game.coins()->count();
    EXPECT_GT(flying, 0);
    // At most ten chips go to the player. With 14 flying, ten would be the player's and four would
    // go elsewhere.
    EXPECT_EQ(wheel::paidTo(*game.coins(), QStringLiteral("player")), qMin(flying, 10));
    // Two seconds later the table is reset: the stake is 0 and the labels show a plain "0" without
    // totals.
    f.clock.advance(700 + 1300);
    EXPECT_EQ(game.stakes().value(1), 0);
    EXPECT_EQ(game.areaLabels(), QStringList(6, QStringLiteral("0")));
}
