// The declare of the series tables: checked before the finish card goes, sent
// without it, refused by the hand itself when wrong.
#include "HandFixture.h"
#include "SeriesVariants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// Thirteen cards in groups of 3, 3, 3 and 4, each a run within one suit. With a drawn fourteenth
// card put on the desk, the rest is a complete hand.
constexpr const char *Winning = "rp4 rp5 rp6 bl7 bl8 bl9 rs3 rs4 rs5 bp10 bpj bpq bpk";

struct DealHand : HandFixture
{
    DealHand() : HandFixture(series::deal().rules, series::deal().hand) { }

    // Adds up the cards of all groups in the JSON text. Text that cannot be parsed gives an empty
    // array and so 0, which fails a check for 13.
    static qsizetype cardsIn(const QString &groupsText)
    {
        qsizetype n = 0;
        for (const QJsonValue &group : QJsonDocument::fromJson(groupsText.toUtf8()).array())
            n += group[QStringLiteral("cards")].toArray().size();
        return n;
    }
};
} // namespace

TEST(SeriesHand, TheDeclareIsCheckedFirstAndSentWithoutTheFinishCard)
{
    struct Case
    {
        const char *name, *hand, *draw;
        QString warning, toast; // shown by the hand
        bool sent;              // the finish card went to the server
        QString after;          // the hand's emit after a 200 answer
    };
    const QString none;
    // The second hand fails on its last group, where rpk breaks the run of bp10, bpj and bpq. In
    // the third the groups are right, but the finish card itself is a joker. In the fourth each
    // group needs its 2 as a substitute, as rp2 beside rp4 and rp5, so the card is sent but no
    // declare follows.
    const Case cases[] = {
        {"a winning hand", Winning, "rs9", none, none, true, QStringLiteral("declare")},
        {"a group short", "rp4 rp5 rp6 bl7 bl8 bl9 rs3 rs4 rs5 bp10 bpj bpq rpk", "rs9",
            QStringLiteral("Wrong Declare, Please declare ony after all the groups are valid"), none, false, none},
        {"a printed joker", Winning, "jkr1", none, QStringLiteral("Cannot declare with Joker"), false, none},
        // Every group valid, but no pure sequence among them.
        {"impure sequences only", "rp2 rp4 rp5 bl2 bl7 bl8 rs2 rs9 rs10 bp2 bpj bpq bpk", "rs7", none,
            QStringLiteral("Cannot accept wrong declare"), true, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DealHand f;
        f.dealt(c.hand);
        f.draw(c.draw);
        // The serial is taken while the card is still the drawn one in the hand, and it identifies
        // the card through the drop, the answer and the checks after it.
        const int finish = f.hand.drawnSerial();
        f.hand.dropOnDesk(finish);
        // The count before Finishyes is the base for the checks below: unchanged when the hand
        // refuses by itself, one more when only the card was sent.
        const int calls = int(f.table.calls.size());
        f.hand.Finishyes();
        if (!c.sent) {
            EXPECT_EQ(f.table.calls.size(), calls);
            // Each refused case sets either the warning or the toast, so joining the two gives the
            // one text expected, and it is compared with the place where that text is shown.
            EXPECT_EQ(c.warning.isEmpty() ? f.table.toasts.value(0) : f.hand.warning(), c.warning + c.toast);
            EXPECT_FALSE(f.hand.finished());
            EXPECT_EQ(f.place(finish), QStringLiteral("hand"));
            EXPECT_EQ(f.hand.hand().size(), 14);
            continue;
        }
        EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card ") + QString::fromLatin1(c.draw).toUpper());
        // The groups leave out the finish card while its answer is still pending: 13 cards, not
        // 14.
        EXPECT_EQ(f.cardsIn(f.hand.groupsText()), 13);
        EXPECT_FALSE(f.hand.groupsText().contains(QString::fromLatin1(c.draw).toUpper()));
        f.hand.dropAnswered(true, {});
        EXPECT_EQ(f.hand.hand().size(), 13);
        if (c.after.isEmpty()) {
            // The server took the card as a discard: play goes on without it.
            EXPECT_EQ(f.table.calls.size(), calls + 1);
            // Just one call was made, the drop of the card. The toast tells the player why no
            // declare came after it.
            EXPECT_EQ(f.table.toasts.value(0), c.toast);
            EXPECT_FALSE(f.hand.isdeclared());
            EXPECT_EQ(f.place(finish), QString());
        } else {
            // The declare is emitted only once the server has accepted the finish card. Before
            // that, the last call was still the drop.
            EXPECT_EQ(f.table.calls.last(), c.after);
        }
    }
}

TEST(SeriesHand, ARefusedFinishCardReturnsToItsGroupAndPlace)
{
    DealHand f;
    f.dealt(Winning);
    f.draw("rs9");
    const QList<QStringList> before = f.hand.hand().groupIds();
    // bl8 sits in the middle of its group, so a card put back at the end, as BL7, BL9, BL8, would
    // show up in the comparison with the order saved above.
    const int bl8 = f.serial("bl8");
    f.hand.dropOnDesk(bl8);
    f.hand.Finishyes();
    ASSERT_EQ(f.table.calls.last(), QStringLiteral("drop-card BL8"));
    EXPECT_TRUE(f.hand.groupsText().contains(QStringLiteral("[\"BL7\",\"BL9\"]")));
    f.hand.dropAnswered(false, QStringLiteral("Please wait for your turn"));
    EXPECT_FALSE(f.hand.isdeclared());
    EXPECT_EQ(f.place(bl8), QStringLiteral("hand"));
    EXPECT_EQ(f.hand.hand().groupIds(), before);
    EXPECT_TRUE(f.hand.groupsText().contains(QStringLiteral("[\"BL7\",\"BL8\",\"BL9\"]")));
    // The next accepted drop is a plain discard.
    f.hand.dropOnPile(bl8);
    f.hand.dropAnswered(true, {});
    // Still the drop and no declare after it: the refusal has to clear the pending finish, or this
    // later discard would be taken for one.
    EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card BL8"));
    EXPECT_EQ(f.hand.hand().size(), 13);
}

TEST(SeriesHand, TheQuickDiscardAsksTheServerAndARefusalBringsTheCardBack)
{
    DealHand f;
    f.dealt(Winning);
    // With 13 cards there is nothing to give away, so the quick discard must not reach the server
    // before a card is drawn.
    f.hand.autochaal(f.serial("bpk"));
    EXPECT_EQ(f.table.calls.size(), 0) << "only with 14 cards";
    f.draw("rs9");
    const int rs9 = f.serial("rs9");
    f.hand.autochaal(rs9);
    EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card RS9"));
    f.hand.dropAnswered(false, QStringLiteral("Please wait for your turn"));
    EXPECT_EQ(f.place(rs9), QStringLiteral("hand"));
    EXPECT_EQ(f.hand.hand().size(), 14);
    // The refused card keeps its serial and can be discarded again, this time for good: a card no
    // longer held has the serial -1.
    f.hand.autochaal(rs9);
    f.hand.dropAnswered(true, {});
    EXPECT_EQ(f.serial("rs9"), -1);
    EXPECT_EQ(f.hand.hand().size(), 13);
}

TEST(SeriesHand, ATimeOutDuringADragTakesTheNewGroupTargetWithIt)
{
    DealHand f;
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    f.draw("bl5");
    // Moves the drawn bl5 into the group of bl2, so that the time-out has to find the drawn card
    // inside a group.
    f.hand.dropOnCard(f.hand.drawnSerial(), f.serial("bl2"));
    const int rp9 = f.serial("rp9");
    // Both conditions are asserted, because without a running drag and a visible target the checks
    // after the time-out would prove nothing.
    ASSERT_TRUE(f.hand.beginDrag(rp9));
    ASSERT_TRUE(f.hand.newGroupShown());
    // The time-out gives up the drawn bl5 and not the dragged rp9. The late drop that follows must
    // neither lose rp9 nor change the count of 13.
    f.hand.timeOut();
    EXPECT_FALSE(f.hand.newGroupShown());
    EXPECT_EQ(f.serial("bl5"), -1);
    f.hand.dropOnNewGroup(rp9); // the pointer lets go afterwards
    EXPECT_EQ(f.hand.hand().size(), 13);
    EXPECT_NE(f.serial("rp9"), -1);
}
