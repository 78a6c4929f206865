/*
 * Checks UpdateButtonInteractability, which takes the chip list, the wallet as text, whether
 * betting is open and a ChipState, and returns the state that follows. chosenAt builds the state
 * before the call, and onOff folds the resulting flags into a string such as 11100, so a single
 * table row can hold a whole expectation. No client, server or clock takes part.
 */
#include "ChipRule.h"

#include <gtest/gtest.h>

namespace {

const QStringList chips = {
    QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("5000")};

// All chips start enabled, so a dimmed chip in the result was dimmed by the call under test. index
// must lie inside chips.
ChipState chosenAt(int index)
{
    ChipState state;
    state.interactive = QList<bool>(chips.size(), true);
    state.chosen = index;
    state.click = true;
    state.betamount = chips.at(index);
    state.glowing = index;
    return state;
}

QString onOff(const QList<bool> &interactive)
{
    QString text;
    for (bool on : interactive)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

TEST(ChipRule, KeepsAnAffordableChoiceAndFallsBackToTheLargestAffordableChip)
{
    // on reads left to right in the order of chips: 490 covers 10, 50 and 100 but not 1000 or
    // 5000, which gives 11100.
    struct Case
    {
        int chosen;
        const char *wallet;
        const char *on;
        int nowChosen;
        const char *amount;
    };
    const Case cases[] = {
        {0, "490", "11100", 0, "10"},
        {2, "2140", "11110", 2, "100"},
        {4, "2140", "11110", 3, "1000"}, // the 5k chip is dimmed, 1k takes over
        {4, "5000", "11111", 4, "5000"}, // a balance equal to the chip affords it
        {3, "60.5", "11000", 1, "50"},
        {0, "9.50", "10000", 0, "0"}, // nothing affordable: the first chip offers cash
        {2, "9.99", "10000", 0, "0"},
        {3, "0", "10000", 0, "0"},
    };
    for (const Case &c : cases) {
        const ChipState after =
            UpdateButtonInteractability(chips, QString::fromLatin1(c.wallet), true, chosenAt(c.chosen));
        EXPECT_EQ(onOff(after.interactive), QString::fromLatin1(c.on)) << c.chosen << " " << c.wallet;
        EXPECT_EQ(after.chosen, c.nowChosen) << c.chosen << " " << c.wallet;
        EXPECT_EQ(after.betamount, QString::fromLatin1(c.amount)) << c.chosen << " " << c.wallet;
        EXPECT_EQ(after.glowing, c.nowChosen);
        EXPECT_TRUE(after.click);
    }
}

TEST(ChipRule, BeforeBettingOpensEveryChipIsOffAndAnUnreadableBalanceChangesNothing)
{
    const ChipState closed = UpdateButtonInteractability(chips, QStringLiteral("10000"), false, chosenAt(1));
    EXPECT_EQ(onOff(closed.interactive), QStringLiteral("00000"));
    // No chip glows while betting is closed, yet the choice of chip 1 keeps its amount of 50.
    EXPECT_EQ(closed.glowing, -1);
    EXPECT_EQ(closed.betamount, QStringLiteral("50"));

    ChipState before = chosenAt(2);
    // One flag is turned off beforehand, so a call that reset the flags to all on or all off would
    // not give 11110.
    before.interactive[4] = false;
    const ChipState unreadable = UpdateButtonInteractability(chips, QStringLiteral("ten"), true, before);
    EXPECT_EQ(onOff(unreadable.interactive), QStringLiteral("11110"));
    EXPECT_EQ(unreadable.chosen, 2);
    EXPECT_EQ(unreadable.betamount, QStringLiteral("100"));
}

TEST(ChipRule, AChipThatIsNoNumberKeepsItsState)
{
    const QStringList odd = {QStringLiteral("10"), QStringLiteral("max"), QStringLiteral("100")};
    ChipState state;
    // Built by hand because chosenAt sizes its flags for the five chips above, while this list has
    // three.
    state.interactive = {true, false, true};
    state.chosen = 0;
    const ChipState after = UpdateButtonInteractability(odd, QStringLiteral("500"), true, state);
    EXPECT_EQ(onOff(after.interactive), QStringLiteral("101"));
    EXPECT_EQ(after.betamount, QStringLiteral("10"));
}
