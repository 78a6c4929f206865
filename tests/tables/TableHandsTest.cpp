/*
 * Checks how Teen Patti and poker hands are ranked, first against written-out hands and then, for
 * poker, against a count over the whole deck. A hand is a text such as "bp10 rpk": two letters for
 * the suit, the rest for the rank. In both games a lower code is a stronger hand, but the
 * numbering differs, so a pair is 5 in Teen Patti and 9 in poker.
 */
#include "TableHands.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using tablehands::Hand;

namespace {

// Cards must be parted by exactly one space: split keeps empty parts, so a double space would add
// an empty card.
QStringList ids(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace

TEST(TableHands, TeenPattiLabels)
{
    const std::array<std::tuple<const char *, int, const char *>, 10> cases{{
        {"bpa bp2 bp3", 2, "PURE SEQUENCE"},
        {"bpq rpk bla", 3, "SEQUENCE"},
        {"bpk rpa bl2", 6, "HIGH CARD"}, // only A-2-3 and A-K-Q wrap
        {"bpa rpa bla", 1, "SET"},
        {"rs4 rs5 rs6", 2, "PURE SEQUENCE"},
        {"rs4 rs9 rsk", 4, "COLOR"},
        {"rs9 bp4 bl9", 5, "PAIR"},
        {"rs9 bp4 blj", 6, "HIGH CARD"},
        // Case and "_" do not matter, whatever the server sends.
        {"BP_10 bpJ Bp_q", 2, "PURE SEQUENCE"},
        {"rp_9 RP10 rpj", 2, "PURE SEQUENCE"},
    }};
    for (const auto &[hand, code, label] : cases) {
        const Hand got = tablehands::teenPatti(ids(hand));
        EXPECT_EQ(got.code, code) << hand;
        EXPECT_EQ(got.label, QString::fromLatin1(label)) << hand;
    }
    EXPECT_EQ(tablehands::readCard(QStringLiteral("RP_10")).value, tablehands::readCard(QStringLiteral("rp10")).value);

    // One bad rank fails the whole hand: no label is given, and the error names the rank, here the
    // 1 of "rp1".
    const Hand bad = tablehands::teenPatti(ids("rp9 rp1 rpj"));
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.label.isEmpty());
    EXPECT_EQ(bad.error, QStringLiteral("Invalid card rank: 1"));
}

TEST(TableHands, PokerLabelsValueSumsAndSevenCards)
{
    // The sum counts jack, queen, king and ace as 11 to 14, so the top straight flush gives 14 +
    // 13 + 12 + 11 + 10 = 60. The two-card hands expect 0. With six or seven cards all of them
    // count, not the best five: 4 + 5 + 6 + 7 + 8 + 13 = 43.
    struct Case
    {
        const char *cards;
        int code;
        const char *label;
        int sum;
    };
    const std::array<Case, 14> cases{{
        {"bp7 rp7", 9, "PAIR", 0},
        {"bp7 rpk", 10, "HIGH CARD", 0},
        {"bpa bpk bpq bpj bp10", 1, "", 60},
        {"bp9 bpk bpq bpj bp10", 2, "STRAIGHT FLUSH", 55},
        {"bp7 rp7 bl7 bp9 rpk", 7, "THREE OF KIND", 43},
        {"bp7 rp7 bl7 bp9 rp9", 4, "FULL HOUSE", 39},
        {"bp2 rp2 bl5 bp5 rp9", 8, "TWO PAIR", 23},
        {"bp4 rp4 bl4 rs4 rp9", 3, "FOUR OF A KIND", 25},
        {"bpa rp2 bl3 bp4 rp5", 10, "HIGH CARD", 28}, // the ace is high only
        {"bp2 bp5 bp9 bpj bp3", 5, "FLUSH", 30},
        // Among six or seven cards, any five may make the straight or flush,
        // and the same five must make a straight flush.
        {"bp4 rp5 bl6 bp7 rs8 rpk", 6, "STRAIGHT", 43},
        {"bp4 rp5 bl6 bp7 rs8 rp9 bl10", 6, "STRAIGHT", 49},
        {"bp2 bp5 bp9 bpj bp3 rpk rsk", 5, "FLUSH", 56},
        {"bp9 bpk bpq bpj bp10 rpa rs2", 2, "STRAIGHT FLUSH", 71},
    }};
    for (const Case &c : cases) {
        const Hand got = tablehands::poker(ids(c.cards));
        EXPECT_EQ(got.code, c.code) << c.cards;
        EXPECT_EQ(got.label, QString::fromLatin1(c.label)) << c.cards;
        EXPECT_EQ(got.valueSum, c.sum) << c.cards;
    }
    // A flush and a straight from different cards are no straight flush.
    EXPECT_EQ(tablehands::poker(ids("bp2 bp5 bp9 bpj bp3 rp4 rs6")).code, 5);
    EXPECT_EQ(tablehands::poker(ids("BP_7 Rp_7")).code, 9);
    EXPECT_EQ(tablehands::poker(ids("bp7 rpx bl2 bp4 rp5")).error, QStringLiteral("Invalid card rank: x"));
}

TEST(TableHands, PokerCountsOverEveryFiveCardHand)
{
    std::array<long, 11> counts{};
    std::array<int, 5> values{};
    std::array<int, 5> suits{};
    // Each loop starts one past the loop around it, so a set of five cards is met once, in rising
    // order: 2,598,960 hands in all.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const std::array<int, 5> hand{a, b, c, d, e};
                        for (std::size_t i = 0; i < 5; ++i) {
                            // Cards 0 to 51 become values 2 to 14 and suits 0 to 3: card 25 is 25
                            // % 13 + 2 = 14, an ace, in suit 25 / 13 = 1.
                            values[i] = hand[i] % 13 + 2;
                            suits[i] = hand[i] / 13;
                        }
                        ++counts[std::size_t(tablehands::pokerCode(values, suits))];
                    }
    // Indexed by code, with 0 unused. The counts follow from the ace being high only: A-2-3-4-5 is
    // no straight, which leaves 4 + 32 straight flushes instead of the usual 40 and moves the
    // other four to the flushes, 5108 + 4 = 5112. The 1020 mixed-suit hands of that kind go from
    // the straights to the high cards.
    const std::array<long, 11> expected{0, 4, 32, 624, 3744, 5112, 9180, 54912, 123552, 1098240, 1303560};
    EXPECT_EQ(counts, expected);
}
