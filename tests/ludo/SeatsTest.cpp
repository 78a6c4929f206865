/*
 * Pins down the rules that let devices agree without asking each other. Players are sorted into
 * one seat order, each device turns that order so its own seat is at position 0, and bots draw
 * their dice and delays from a shared script by a running counter.
 */
#include "Seats.h"
#include "BotScript.h"

#include <gtest/gtest.h>

using namespace ludo;

namespace {

// The actor is added so that two players with the same id can be told apart in a failure or a
// comparison.
QStringList ids(const QList<Player> &players)
{
    QStringList out;
    for (const Player &player : players)
        out << player.id + QLatin1Char('#') + QString::number(player.actor);
    return out;
}

} // namespace

TEST(LudoSeats, EveryDeviceOrdersTheSameWay)
{
    const QList<Player> seen = {{QStringLiteral("b"), {}, 3}, {QStringLiteral("a"), {}, 7}};
    EXPECT_EQ(ids(seatOrder(seen)), (QStringList{QStringLiteral("a#7"), QStringLiteral("b#3")}));
    // Code units, not the locale: upper case first; equal names by actor.
    const QList<Player> tied = {{QStringLiteral("ravi"), {}, 9}, {QStringLiteral("Zoe"), {}, 2},
        {QStringLiteral("ravi"), {}, 4}, {QStringLiteral("\u00e9lan"), {}, 1}};
    const QStringList expected = {
        QStringLiteral("Zoe#2"), QStringLiteral("ravi#4"), QStringLiteral("ravi#9"), QStringLiteral("\u00e9lan#1")};
    EXPECT_EQ(ids(seatOrder(tied)), expected);
    // The opposite input order must give the same result, so a tie can't be settled by who was
    // listed first.
    QList<Player> reversed(tied.rbegin(), tied.rend());
    EXPECT_EQ(ids(seatOrder(reversed)), expected);
}

TEST(LudoSeats, PositionsTurnWithTheBoardSoDistancesAgree)
{
    EXPECT_EQ(seatPosition(0, 0, 2), 0);
    EXPECT_EQ(seatPosition(1, 0, 2), 2); // the diagonal
    EXPECT_EQ(seatPosition(0, 1, 2), 2);
    for (int count = 2; count <= 4; ++count) {
        for (int mine = 0; mine < count; ++mine) {
            QList<int> used;
            for (int seat = 0; seat < count; ++seat)
                used << seatPosition(seat, mine, count);
            // The own seat is at position 0 whichever seat it is.
            EXPECT_EQ(used.at(mine), 0);
            // Distances are taken round the four corners; adding 4 keeps the remainder from going
            // negative. With three players and own seat 1, seats 2 and 0 are at 1 and 3: (1 - 3 +
            // 4) % 4 = 2, the same as seen from seat 0.
            for (int a = 0; a < count; ++a)
                for (int b = 0; b < count; ++b)
                    EXPECT_EQ((used.at(a) - used.at(b) + 4) % 4,
                        (seatPosition(a, 0, count) - seatPosition(b, 0, count) + 4) % 4)
                        << count << " players, own seat " << mine;
        }
    }
    // Three players, own seat 1: position 2 stays empty.
    EXPECT_EQ(seatPosition(0, 1, 3), 3);
    EXPECT_EQ(seatPosition(2, 1, 3), 1);
}

TEST(LudoBotScript, EveryReadTakesTheNextIndex)
{
    BotScript script({1, 2, 3, 4}, {0.5, 1.0, 1.5, 2.0});
    EXPECT_DOUBLE_EQ(script.rollDelay(), 1.0); // counter 0: index 1
    EXPECT_EQ(script.rollValue(), 3);          // counter 1: index 2
    // Delays and values share the counter. The five reads here land on indexes 1, 2, 2, 3 and 0.
    EXPECT_DOUBLE_EQ(script.choiceDelay(), 1.5);
    EXPECT_DOUBLE_EQ(script.rollDelay(), 2.0);
    EXPECT_DOUBLE_EQ(script.rollDelay(), 0.5); // wraps
    // The counter itself isn't wrapped: it stands at 4 although the lists have four entries.
    EXPECT_EQ(script.counter(), 4);
    EXPECT_TRUE(BotScript().isEmpty());
}
