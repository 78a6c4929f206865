/*
 * Covers the arithmetic of the fortune wheel: a weighted draw, sector angles and the easing of the
 * turn.
 */
#include "Wheel.h"
#include "Random.h"

#include <gtest/gtest.h>

using namespace ludo;

TEST(LudoWheel, EverySectorWinsByItsWeight)
{
    // The number runs from 1 to the sum of the weights, and the first sector whose running total
    // reaches it wins.
    EXPECT_EQ(wheel::pick({1, 1}, 1), 0);
    EXPECT_EQ(wheel::pick({1, 1}, 2), 1); // the top number is drawn too
    EXPECT_EQ(wheel::pick({100, 100, 100}, 300), 2);
    EXPECT_EQ(wheel::pick({}, 1), -1);

    Random random(5);
    QList<int> wins(3);
    for (int i = 0; i < 6000; ++i)
        ++wins[wheel::pick({1, 1, 4}, random)];
    // A sixth of 6000 draws is 1000, and four sixths are 4000.
    EXPECT_NEAR(wins.at(0), 1000, 150);
    EXPECT_NEAR(wins.at(1), 1000, 150);
    EXPECT_NEAR(wins.at(2), 4000, 200);
    EXPECT_EQ(wheel::pick({0, 0}, random), 0);
}

TEST(LudoWheel, AnglesAndEasing)
{
    EXPECT_EQ(wheel::angle(0, 4), 90);
    EXPECT_EQ(wheel::angle(3, 4), 360);
    EXPECT_EQ(wheel::angle(1, 8), 90);
    EXPECT_EQ(wheel::angle(0, 7), 51); // whole-number division
    EXPECT_DOUBLE_EQ(wheel::eased(0), 0);
    EXPECT_DOUBLE_EQ(wheel::eased(0.5), 0.5);
    EXPECT_DOUBLE_EQ(wheel::eased(1.2), 1);
}
