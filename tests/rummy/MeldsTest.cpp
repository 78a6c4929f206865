#include "Melds.h"

#include <gtest/gtest.h>

namespace {

QStringList hand(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(Melds, JudgesEachGroupAsItsLabelShows)
{
    const melds::Rules point; // the ace counts high with jokers from a jack
    const struct
    {
        const char *cards;
        int wild;
        const char *label;
    } cases[] = {
        {"bpk rp3", 0, "Invalid (13)"},
        {"rpa rp2 rp3", 0, "Pure Sequence (0)"},
        {"rpq rpk rpa", 0, "Pure Sequence (0)"},
        {"rpa rp2 rp3 rp4 rp5 rp6 rp7", 0, "Invalid (37)"},
        {"rp4 rp5 rp6", 5, "Pure Sequence (0)"},   // the wild card at its own place
        {"rp4 bl5 rp6", 5, "Impure Sequence (0)"}, // a wild card of another suit fills the gap
        {"rpq jkr1 rpa", 0, "Impure Sequence (0)"},
        {"rp10 jkr1 jkr2 bl3 rpa", 3, "Invalid (20)"}, // the ace stays low: eight gaps
        {"rp5 rp6 jkr1 jkr2 bp9 bl9", 9, "Impure Sequence (0)"},
        {"rp5 rp5 rp6", 0, "Invalid (16)"},  // two decks: a repeated card breaks the run
        {"jkr1 jkr2 rp7", 7, "Invalid (0)"}, // jokers only
        {"rp8 bl8 rs8 bp8 jkr1", 0, "Impure Set (0)"},
        {"rp8 bl8 rs8", 0, "Pure Set (0)"},
        {"rp8 bl8 jkr1 jkr2", 0, "Invalid (16)"}, // one joker per set
        {"rp8 rp8 bl8", 0, "Invalid (24)"},       // a repeated suit
        {"rp7 bl7 rs7", 7, "Invalid (0)"},        // all three are wild
        {"rpj rp10", 0, "Invalid (20)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(melds::judge(hand(c.cards), c.wild, point).label(), QString::fromLatin1(c.label)) << c.cards;
}

TEST(Melds, TheAceRuleWithJokersIsAVariantValue)
{
    melds::Rules deal;
    deal.aceHighWithJokersFrom = 7;
    EXPECT_EQ(melds::judge(hand("rp7 jkr1 rpa"), 0, deal).kind, melds::Kind::Invalid); // 7 and a high ace: six gaps
    EXPECT_EQ(melds::judge(hand("rpq jkr1 rpa"), 0, deal).kind, melds::Kind::ImpureSequence);
    EXPECT_EQ(melds::judge(hand("rp9 jkr1 rpa"), 0, melds::Rules{}).kind, melds::Kind::Invalid);
}

TEST(Melds, ADeclareNeedsAPureSequenceAndTwoSequences)
{
    const melds::Rules point;
    const struct
    {
        QList<const char *> groups;
        bool correct;
    } cases[] = {
        {{"rpa rp2 rp3", "bl5 jkr1 bl7", "rs9 bp9 bl9", "rpq bpq rsq blq"}, true},
        {{"rpa rp2 rp3", "bl5 bl6 bl7", "rs9 bp9 bl9", "rpq bpq rsq blq"}, true},
        {{"rpa rp2 rp3", "rs5 bp5 bl5", "rs9 bp9 bl9", "rpq bpq rsq blq"}, false},
        {{"bl5 jkr1 bl7", "rs4 jkr2 rs6", "rs9 bp9 bl9", "rpq bpq rsq blq"}, false},
        {{"rpa rp2 rp3", "bl5 jkr1 bl7", "rs9 bp9 bl9", "rpq bpq rsk"}, false},
    };
    for (const auto &c : cases) {
        QList<QStringList> groups;
        for (const char *group : c.groups)
            groups.append(hand(group));
        groups.append(QStringList());
        groups.append(QStringList());
        const melds::HandCheck check = melds::CheckAfterEveryMove(groups, 0, point);
        EXPECT_EQ(melds::declareIsCorrect(check), c.correct) << c.groups.first();
        EXPECT_EQ(check.numoflist, 4);
        EXPECT_EQ(check.scoreTick(), check.numofmatch == 4);
    }
}
