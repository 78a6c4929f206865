/*
 * Checks the game's fixed tables and the two functions that work on them: how coin amounts are
 * shortened for display, how the entries are split into prizes, and whether the chat lists match
 * in length.
 */
#include "Catalogue.h"

#include <gtest/gtest.h>

using namespace ludo::catalogue;

TEST(LudoCatalogue, EveryEntryAmountIsLabelledWithItsOwnValue)
{
    QStringList labels;
    for (int value : bidValues())
        labels << amountLabel(value);
    EXPECT_EQ(labels,
        (QStringList{QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1k"),
            QStringLiteral("2.5k"), QStringLiteral("5k"), QStringLiteral("10k"), QStringLiteral("50k")}));
    EXPECT_EQ(amountLabel(1500000), QStringLiteral("1.5M"));
    EXPECT_EQ(amountLabel(999), QStringLiteral("999"));
    // Only a whole number of thousands or millions drops the decimal.
    EXPECT_EQ(amountLabel(1950), QStringLiteral("2.0k"));
    EXPECT_EQ(amountLabel(1000050), QStringLiteral("1.0M"));
    EXPECT_EQ(amountLabel(3000000), QStringLiteral("3M"));
}

TEST(LudoCatalogue, PrizesFollowThePlayerCount)
{
    const struct
    {
        int players;
        qint64 first, second;
    } cases[] = {{2, 200, 0}, {3, 200, 100}, {4, 300, 100}, {1, 100, 0}};
    // Each row pays out exactly the players times the entry of 100: four players give 300 + 100 =
    // 400, and a lone player gets the 100 back.
    for (const auto &c : cases) {
        EXPECT_EQ(prizes(c.players, 100).first, c.first) << c.players;
        EXPECT_EQ(prizes(c.players, 100).second, c.second) << c.players;
    }
}

TEST(LudoCatalogue, PacksAndPricesLineUp)
{
    EXPECT_EQ(chatMessages().size(), 18);
    // A pack added to one of these lists needs its entry in the other two as well.
    EXPECT_EQ(chatPacks().size(), chatNames().size());
    EXPECT_EQ(chatPrices().size(), chatNames().size());
    for (const QStringList &pack : chatPacks())
        EXPECT_EQ(pack.size(), 6);
    EXPECT_EQ(emojiPrices().size(), 5);
}
