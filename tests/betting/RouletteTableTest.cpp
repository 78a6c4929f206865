/*
 * Checks the fixed data behind the roulette game: the betting areas with their codes, numbers and
 * payouts, and the order of pockets on the wheels. An area's code is its index in the table, so
 * betCode leads straight to the entry that payout works on. The wheel part ties each number to a
 * pocket and a marker angle, and to the text and colour of its result.
 */
#include "RouletteBets.h"
#include "RouletteWheel.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace roulette;

TEST(RouletteTable, TheAreasTheirCodesAndNumbers)
{
    const QList<BetArea> &table = areas();
    ASSERT_EQ(table.size(), 133);
    QSet<QString> names;
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table.at(i).code, i);
        EXPECT_EQ(betCode(table.at(i).name), i) << table.at(i).name.toStdString();
        // A set drops duplicates, so its final size of 133 proves that no two areas share a name.
        names.insert(table.at(i).name);
    }
    EXPECT_EQ(names.size(), 133);
    // Several of these names contain digits that are also valid numbers. "2to1row1" must give 46
    // and "124n5" 111, so a match in the table has to win over reading digits from the name.
    const struct
    {
        const char *name;
        int code;
        QList<int> numbers;
    } cases[] = {
        {"17", 17, {17}},
        {"1st 12", 37, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"2to1row1", 46, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}},
        {"1and2", 49, {1, 2}},
        {"35and36", 72, {35, 36}},
        {"0and3", 75, {0, 3}},
        {"1and4", 76, {1, 4}},
        {"33and36", 108, {33, 36}},
        {"01and2", 109, {0, 1, 2}},
        {"124n5", 111, {1, 2, 4, 5}},
        {"8911n12", 116, {8, 9, 11, 12}},
        {"10to14", 117, {10, 11, 13, 14}},
        {"32to36", 132, {32, 33, 35, 36}},
    };
    for (const auto &c : cases) {
        const BetArea &area = table.at(c.code);
        EXPECT_EQ(area.name, QLatin1String(c.name));
        EXPECT_EQ(area.numbers, c.numbers) << c.name;
    }
    EXPECT_EQ(table.at(44).numbers.size(), 18); // red
    EXPECT_TRUE(table.at(44).numbers.contains(19));
    EXPECT_FALSE(table.at(45).numbers.contains(0)); // black leaves out zero
}

TEST(RouletteTable, NamesOutsideTheTableAndPayouts)
{
    // A name outside the table still counts when it holds a number from 0 to 36, as "x36" does; 37
    // is out of range, and names without digits give -1.
    for (const auto &[name, code] : {std::pair{"straight 7", 7}, std::pair{"x36", 36}, std::pair{"37", -1},
             std::pair{"nodigit", -1}, std::pair{"", -1}, std::pair{"Red", -1}})
        EXPECT_EQ(betCode(QString::fromLatin1(name)), code) << name;
    const QList<BetArea> &table = areas();
    // The payout includes the stake and is 36 divided by the count of numbers covered: 50 on one
    // number returns 50 * 36 = 1800, and 10 on a dozen returns 10 * 36 / 12 = 30.
    EXPECT_EQ(payout(table.at(17), 17, 50), 1800);
    EXPECT_EQ(payout(table.at(76), 4, 100), 1800); // a pair pays 18 times
    EXPECT_EQ(payout(table.at(109), 2, 10), 120);
    EXPECT_EQ(payout(table.at(111), 5, 10), 90);
    EXPECT_EQ(payout(table.at(37), 12, 10), 30);
    EXPECT_EQ(payout(table.at(44), 19, 10), 20);
    EXPECT_EQ(payout(table.at(44), 0, 10), 0);
}

// Every number has one marker, at the angle of its pocket.
TEST(RouletteWheel, EveryNumberHasItsPocket)
{
    const Wheel &wheel = Wheel::european();
    ASSERT_EQ(wheel.pockets.size(), 37);
    QSet<int> angles;
    for (int n = 0; n <= 36; ++n) {
        ASSERT_GE(wheel.pocketOf(n), 0) << n;
        angles.insert(wheel.markerAngle(n));
    }
    EXPECT_EQ(angles.size(), 37);
    // Angles are not folded into one turn, so values above 359 are valid.
    EXPECT_EQ(wheel.markerAngle(26), 530);
    EXPECT_EQ(wheel.markerAngle(0), 180);
    EXPECT_EQ(wheel.markerAngle(37), -1);
    // On the American wheel 37 stands for the double zero; the European wheel has no such pocket
    // and answers -1 above.
    EXPECT_EQ(Wheel::american().pocketOf(37), 0);
    EXPECT_EQ(resultText(37), QStringLiteral("00"));
    EXPECT_EQ(resultColour(0), QStringLiteral("green"));
    EXPECT_EQ(resultColour(19), QStringLiteral("red"));
    EXPECT_EQ(resultColour(20), QStringLiteral("white"));
}
