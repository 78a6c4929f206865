#include "RummyHand.h"
#include "Melds.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList ids(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Every card is in exactly one group, none is lost or doubled.
void expectWhole(const RummyHand &hand, int cards)
{
    QSet<int> serials;
    for (const auto &card : hand.cardsInOrder())
        serials.insert(card.serial);
    EXPECT_EQ(serials.size(), cards);
    EXPECT_EQ(hand.size(), cards);
    for (const auto &group : hand.groups())
        EXPECT_FALSE(group.isEmpty());
    EXPECT_LE(hand.groups().size(), RummyHand::MaxGroups);
}

} // namespace

TEST(RummyHand, DealsBySuitWithRanksAscending)
{
    RummyHand hand;
    hand.deal(ids("BPK RS_5 rp9 JKR1 bl2 rpa bp3 rs5 bla rp9 rs10 bpq blj"));
    EXPECT_EQ(hand.groupIds(),
        (QList<QStringList>{
            ids("rpa rp9 rp9"), ids("bla bl2 blj"), ids("rs5 rs5 rs10"), ids("bp3 bpq bpk"), ids("jkr1")}));
    expectWhole(hand, 13);
    // Two copies of one card are two cards.
    EXPECT_NE(hand.groups()[0][1].serial, hand.groups()[0][2].serial);
}

TEST(RummyHand, DropsDragsAndGroupsKeepEveryCardOnce)
{
    RummyHand hand;
    hand.deal(ids("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9"));
    const auto cardOf = [&](const char *id, int nth = 0) {
        for (const auto &card : hand.cardsInOrder()) {
            if (card.id == QLatin1String(id) && nth-- == 0)
                return card.serial;
        }
        return 0;
    };
    ASSERT_TRUE(hand.moveAfter(cardOf("jkr1"), cardOf("bl3")));
    EXPECT_EQ(hand.groupIds()[1], ids("bl2 bl3 jkr1"));
    // A drop on the card just before it changes nothing.
    ASSERT_TRUE(hand.moveAfter(cardOf("jkr1"), cardOf("bl3")));
    EXPECT_EQ(hand.groupIds()[1], ids("bl2 bl3 jkr1"));
    hand.raise(cardOf("rs9"));
    hand.raise(cardOf("bpk"));
    hand.raise(cardOf("rs9")); // raised once only
    ASSERT_TRUE(hand.groupRaised());
    EXPECT_EQ(hand.groupIds().last(), ids("rs9 bpk"));
    EXPECT_TRUE(hand.raised().isEmpty());
    ASSERT_EQ(hand.groups().size(), RummyHand::MaxGroups);
    // With six groups in use the new-group drop joins the last one.
    ASSERT_TRUE(hand.moveToNewGroup(cardOf("rp9")));
    EXPECT_EQ(hand.groupIds().last(), ids("rs9 bpk rp9"));
    expectWhole(hand, 13);
    // A sixth group takes the drawn card; with six in use it joins the last.
    while (hand.groups().size() < RummyHand::MaxGroups)
        hand.moveToNewGroup(hand.groups().first().first().serial);
    hand.add(QStringLiteral("BP7"));
    EXPECT_EQ(hand.groups().size(), RummyHand::MaxGroups);
    EXPECT_EQ(hand.groupIds().last().last(), QStringLiteral("bp7"));
    hand.raise(cardOf("rp4"));
    EXPECT_FALSE(hand.groupRaised()); // "You already have 6 groups"
    EXPECT_TRUE(hand.raised().isEmpty());
    expectWhole(hand, 14);
    ASSERT_TRUE(hand.remove(cardOf("bp7")));
    expectWhole(hand, 13);
}

TEST(RummyHand, GroupsFeedTheMeldRules)
{
    RummyHand hand;
    hand.deal(ids("rpa rp2 rp3 bl5 bl7 jkr1 rs9 bp9 bl9 rpq bpq rsq blq"));
    // Build the groups a player would: the joker into the clubs run, the nines and queens as sets.
    const auto serialOf = [&](const char *id) {
        for (const auto &card : hand.cardsInOrder()) {
            if (card.id == QLatin1String(id))
                return card.serial;
        }
        return 0;
    };
    hand.moveAfter(serialOf("jkr1"), serialOf("bl5"));
    for (const char *id : {"rs9", "bp9", "bl9"})
        hand.raise(serialOf(id));
    hand.groupRaised();
    for (const char *id : {"rpq", "bpq", "rsq", "blq"})
        hand.raise(serialOf(id));
    hand.groupRaised();
    const auto check = melds::CheckAfterEveryMove(hand.groupIds(), 0, melds::Rules{});
    EXPECT_EQ(check.numoflist, 4);
    EXPECT_TRUE(melds::declareIsCorrect(check));
}
