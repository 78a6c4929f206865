/*
 * Follows the waiting slots of a room from arrivals through a departure to the bots that fill up
 * the rest. The device's own player has no slot: it is put in front when the player list is made,
 * so slot 0 becomes player 1.
 */
#include "Slots.h"

#include <gtest/gtest.h>

using namespace ludo;

TEST(LudoSlots, ArrivalsTakeTheFirstFreeSlotAndBotsTheRest)
{
    Slots room;
    EXPECT_EQ(room.add(4, QStringLiteral("Asha"), QStringLiteral("u4")), 0);
    EXPECT_EQ(room.add(7, QStringLiteral("Asha"), QStringLiteral("u7")), 1); // equal names, two players
    EXPECT_EQ(room.add(7, QStringLiteral("Asha"), QStringLiteral("u7")), -1);
    EXPECT_EQ(room.remove(4), 0);
    EXPECT_EQ(room.remove(4), -1);
    EXPECT_EQ(room.add(9, QStringLiteral("_BOT2"), QStringLiteral("u9")), 0); // the freed slot
    // Four seats less the own one leave three slots. Two are taken, so only slot 2 gets a bot,
    // with the id _BOT2 and the third name, Zoya.
    EXPECT_EQ(room.fillWithBots(4, {QStringLiteral("Kabir"), QStringLiteral("Meera"), QStringLiteral("Zoya")}),
        QList<int>{2});
    EXPECT_EQ(room.firstFree(), -1);
    EXPECT_EQ(room.add(11, QStringLiteral("late"), {}), -1);

    const QList<Player> players = room.players({QStringLiteral("me"), QStringLiteral("me"), 1, 0, false});
    ASSERT_EQ(players.size(), 4);
    EXPECT_FALSE(players.at(1).bot); // a human whose name looks like a bot's stays human
    EXPECT_EQ(players.at(1).actor, 9);
    EXPECT_TRUE(players.at(3).bot);
    EXPECT_EQ(players.at(3).id, QStringLiteral("_BOT2"));
    EXPECT_EQ(players.at(3).name, QStringLiteral("Zoya"));

    Slots two;
    EXPECT_EQ(two.fillWithBots(2, {QStringLiteral("Kabir")}), QList<int>{0}); // two seats: one bot
    EXPECT_EQ(two.filled(), 1);
}
