#include "HandFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
constexpr const char *Winning = "rp4 rp5 rp6 bl7 bl8 bl9 rs3 rs4 rs5 bp10 bpj bpq bpk";
} // namespace

// Every card of the hand has exactly one row, and no row is left over but a
// declared card on the desk.
static void expectWhole(const HandFixture &f, int cards)
{
    QSet<int> rows;
    for (int i = 0; i < f.hand.rowCount(); ++i) {
        const int serial = f.hand.data(f.hand.index(i), GameManager::SerialRole).toInt();
        if (f.hand.hand().card(serial) || !f.hand.isdeclared())
            rows.insert(serial);
    }
    QSet<int> held;
    for (const auto &card : f.hand.hand().cardsInOrder())
        held.insert(card.serial);
    EXPECT_EQ(held.size(), cards);
    EXPECT_EQ(rows, held);
}

TEST(GameManager, TheDealWaitsForTheIdsAndEndsJudged)
{
    HandFixture f;
    f.hand.deal({}, QStringLiteral("bp2"));
    f.clock.advance(10000);
    EXPECT_TRUE(f.hand.active());
    EXPECT_EQ(f.hand.rowCount(), 0);
    EXPECT_FALSE(f.hand.canplay());

    f.hand.deal(HandFixture::ids("rp4 rp5 rp6 rp7 bl2 bl3 rs9 rs10 bpk bpq jkr1 bl9 rsq"), QStringLiteral("RS2"));
    f.clock.advance(1500);
    EXPECT_FALSE(f.hand.canplay()); // cards still flying in
    f.clock.advance(5000);
    EXPECT_TRUE(f.hand.canplay());
    expectWhole(f, 13);
    EXPECT_EQ(f.hand.wildcard(), QStringLiteral("rs2"));
    // Full verdicts, points included.
    QStringList verdicts;
    for (const QStringList &group : f.hand.hand().groupIds())
        verdicts << melds::judge(group, 2, {}).label();
    EXPECT_EQ(f.labelTexts(), verdicts);
    EXPECT_EQ(verdicts.first(), QStringLiteral("Pure Sequence (0)"));
    for (int i = 0; i < f.hand.rowCount(); ++i)
        EXPECT_EQ(f.hand.data(f.hand.index(i), GameManager::PlaceRole).toString(), QStringLiteral("hand"));
}

TEST(GameManager, DragsTapsAndTheGroupButtonKeepEveryCardOnce)
{
    HandFixture f;
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    const int rp9 = f.serial("rp9");
    ASSERT_TRUE(f.hand.beginDrag(rp9));
    EXPECT_TRUE(f.hand.newGroupShown());
    f.hand.dropOnCard(rp9, f.serial("bl2"));
    EXPECT_EQ(f.hand.hand().groupIds().at(1), HandFixture::ids("bl2 rp9 bl3"));
    expectWhole(f, 13);

    // Taps raise and lower; one raised card on the turn shows Discard.
    f.hand.setTurn(true);
    f.hand.tap(f.serial("bl2"));
    EXPECT_TRUE(f.hand.discardShown());
    EXPECT_FALSE(f.hand.groupShown());
    f.hand.tap(f.serial("bl3"));
    EXPECT_FALSE(f.hand.discardShown());
    EXPECT_TRUE(f.hand.groupShown());
    f.hand.tap(f.serial("bl3"));
    EXPECT_TRUE(f.hand.groupShown()); // one still raised
    f.hand.tap(f.serial("bl3"));
    f.hand.clickedgroupbutton();
    EXPECT_EQ(f.hand.hand().groupIds().last(), HandFixture::ids("bl2 bl3"));
    EXPECT_EQ(f.hand.hand().groupIds().at(1), HandFixture::ids("rp9"));
    EXPECT_TRUE(f.hand.hand().raised().isEmpty());
    EXPECT_FALSE(f.hand.groupShown());
    expectWhole(f, 13);

    // Six groups: no new-group target, and the Group button refuses.
    ASSERT_EQ(f.hand.hand().groups().size(), 6);
    f.hand.beginDrag(rp9);
    EXPECT_FALSE(f.hand.newGroupShown());
    f.hand.dropOnNewGroup(rp9);
    f.hand.tap(f.serial("rs9"));
    f.hand.tap(f.serial("rs10"));
    f.hand.clickedgroupbutton();
    EXPECT_EQ(f.hand.warning(), QStringLiteral("You already have 6 groups"));
    EXPECT_TRUE(f.hand.hand().raised().isEmpty());
    expectWhole(f, 13);

    // The only card of a group dropped on another: the empty group closes up.
    f.hand.beginDrag(rp9);
    f.hand.dropOnCard(rp9, f.serial("rp4"));
    EXPECT_EQ(f.hand.hand().groupIds().first(), HandFixture::ids("rp4 rp9 rp5 rp6"));
    EXPECT_EQ(f.hand.labels().size(), 5);
    f.hand.beginDrag(rp9);
    f.hand.dropOnNewGroup(rp9);
    EXPECT_EQ(f.hand.hand().groupIds().last(), HandFixture::ids("rp9"));
    expectWhole(f, 13);

    // A release on nothing brings the card back and lowers the raised ones.
    f.hand.tap(f.serial("rs9"));
    f.hand.beginDrag(f.serial("rs9"));
    f.hand.dropNowhere(f.serial("rs9"));
    EXPECT_TRUE(f.hand.hand().raised().isEmpty());
    EXPECT_FALSE(f.hand.discardShown());
    expectWhole(f, 13);
}

TEST(GameManager, DrawsAreRefusedOutOfTurnAndForJokers)
{
    HandFixture f;
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    f.hand.setTurn(true);
    f.hand.setTurn(false); // the turn passed without a draw
    f.hand.tapDeck();
    EXPECT_EQ(f.hand.warning(), QStringLiteral("Please Wait For Your Chaal"));
    f.clock.advance(2100);
    f.hand.tapDeck(); // nothing until the next turn
    EXPECT_TRUE(f.hand.warning().isEmpty());
    f.clock.advance(2100);
    EXPECT_TRUE(f.hand.warning().isEmpty());
    f.hand.setTurn(true);
    f.table.pile = QStringLiteral("rs2"); // the wild rank
    f.hand.tapPile();
    EXPECT_EQ(f.table.toasts, QStringList{QStringLiteral("You cannot pick joker card")});
    f.hand.tapDeck(); // the deck is still open
    EXPECT_EQ(f.table.calls, QStringList{QStringLiteral("get-card")});
    f.hand.cardGranted(QStringLiteral("BL5"), false);
    f.clock.advance(20);
    EXPECT_EQ(f.place(f.hand.drawnSerial()), QStringLiteral("hand"));
    EXPECT_EQ(f.hand.hand().groupIds().last(), HandFixture::ids("bl5"));
    expectWhole(f, 14);
    f.hand.setTurn(true);
    f.hand.tapDeck();
    EXPECT_EQ(f.hand.warning(), QStringLiteral("You already have 14 cards, Please Discard a Card"));
}

TEST(GameManager, ADiscardIsHeldUntilTheAnswer)
{
    HandFixture f;
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    const int bpk = f.serial("bpk");
    f.hand.dropOnPile(bpk);
    EXPECT_EQ(f.hand.warning(), QStringLiteral("You have 13 cards, please draw a card to discard."));
    EXPECT_TRUE(f.table.calls.isEmpty());
    // The turn lights the deck and the pile; a draw moves the deck's light
    // to the finish desk, and the discard puts the rest out.
    f.hand.showHints(true);
    EXPECT_TRUE(f.hand.deckGlow() && f.hand.pileGlow() && !f.hand.deskGlow());
    f.draw("bl5");
    EXPECT_TRUE(!f.hand.deckGlow() && f.hand.pileGlow() && f.hand.deskGlow());
    f.hand.dropOnPile(bpk);
    EXPECT_TRUE(!f.hand.deckGlow() && !f.hand.pileGlow() && !f.hand.deskGlow());
    EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card BPK"));
    EXPECT_EQ(f.place(bpk), QStringLiteral("sent"));
    f.hand.dropAnswered(false, QStringLiteral("Not your turn"));
    EXPECT_EQ(f.place(bpk), QStringLiteral("hand"));
    EXPECT_EQ(f.table.toasts.last(), QStringLiteral("Not your turn"));
    expectWhole(f, 14);
    f.hand.tap(bpk);
    f.hand.clickeddiscard();
    f.hand.dropAnswered(true, {});
    EXPECT_EQ(f.serial("bpk"), -1);
    EXPECT_TRUE(f.hand.hand().raised().isEmpty());
    EXPECT_FALSE(f.hand.discardShown());
    expectWhole(f, 13);
}

// The deck and the pile take no tap for 2.5 s after an accepted drop, and a
// tap in that time does not use up the turn's draw; a refusal closes nothing.
TEST(GameManager, AnAcceptedDropClosesTheDeckAndThePileForTwoAndAHalfSeconds)
{
    HandFixture f;
    f.table.pile = QStringLiteral("rs9");
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    f.draw("bl5");
    f.hand.dropOnPile(f.serial("bl5"));
    f.hand.dropAnswered(false, QStringLiteral("Not your turn"));
    f.table.calls.clear();
    f.hand.dropOnPile(f.serial("bl5"));
    ASSERT_EQ(f.table.calls, QStringList{QStringLiteral("drop-card BL5")}) << "a refusal leaves the pile open";
    f.hand.dropAnswered(true, {});
    f.table.calls.clear();

    f.hand.setTurn(true); // the turn comes straight back
    f.hand.tapDeck();
    f.hand.tapPile();
    f.clock.advance(2499);
    f.hand.tapDeck();
    f.hand.tapPile();
    EXPECT_TRUE(f.table.calls.isEmpty());
    EXPECT_TRUE(f.hand.warning().isEmpty());
    EXPECT_FALSE(f.hand.placeholderclicked());
    f.clock.advance(1);
    f.hand.tapPile();
    EXPECT_EQ(f.table.calls, QStringList{QStringLiteral("get-drop-card")});
}

TEST(GameManager, DeclaresAreJudgedOnTheThirteenLeft)
{
    struct Case
    {
        const char *hand, *draw, *finish, *sent;
    };
    const Case cases[] = {
        {Winning, "rs9", "rs9", "declare"},
        {"rp4 rp5 rp6 bl3 bl7 bl8 rs3 rs4 rs5 bp10 bpj bpq bpk", "rsk", "rsk", "wrong-delclare"},
    };
    for (const Case &c : cases) {
        HandFixture f;
        f.dealt(c.hand);
        f.draw(c.draw);
        const int finish = f.serial(c.finish);
        f.hand.dropOnDesk(finish);
        EXPECT_TRUE(f.hand.finished());
        EXPECT_EQ(f.place(finish), QStringLiteral("desk"));
        f.hand.Finishyes();
        EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card ") + QString::fromLatin1(c.finish).toUpper());
        f.hand.dropAnswered(true, {});
        EXPECT_EQ(f.table.calls.last(), QLatin1String(c.sent)) << c.hand;
        EXPECT_EQ(f.place(finish), QStringLiteral("desk")); // it stays on the desk
        expectWhole(f, 13);
    }
}

TEST(GameManager, ARefusedFinishCardComesBackAndEndsTheDeclare)
{
    HandFixture f;
    f.dealt(Winning);
    f.draw("bl2");
    const int bl2 = f.serial("bl2");
    ASSERT_EQ(f.hand.labels().size(), 5);
    f.hand.dropOnDesk(bl2);
    EXPECT_EQ(f.hand.labels().size(), 4); // no label over the group the desk card left
    f.hand.Finishyes();
    EXPECT_TRUE(f.hand.isdeclared());
    f.hand.dropAnswered(false, QStringLiteral("Wait"));
    EXPECT_FALSE(f.hand.isdeclared());
    EXPECT_FALSE(f.hand.finished());
    EXPECT_EQ(f.place(bl2), QStringLiteral("hand"));
    EXPECT_EQ(f.hand.labels().size(), 5);
    expectWhole(f, 14);
    // The next accepted drop is a plain discard again.
    f.hand.dropOnPile(bl2);
    f.hand.dropAnswered(true, {});
    EXPECT_EQ(f.table.calls.last(), QStringLiteral("drop-card BL2"));
    expectWhole(f, 13);

    // A printed joker is never a finish card.
    f.draw("jkr2");
    const int joker = f.serial("jkr2");
    f.hand.dropOnDesk(joker);
    f.hand.Finishyes();
    EXPECT_EQ(f.table.toasts.last(), QStringLiteral("Cannot Declare with Joker"));
    EXPECT_FALSE(f.hand.finished());
    EXPECT_EQ(f.place(joker), QStringLiteral("hand"));
}

TEST(GameManager, TheTimeOutTakesTheDrawnCardOnceAndReturnsTheDeskCard)
{
    HandFixture f;
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    f.draw("bl5");
    const int drawn = f.hand.drawnSerial();
    f.hand.dropOnCard(drawn, f.serial("bl2"));
    f.hand.dropOnDesk(drawn);
    ASSERT_TRUE(f.hand.finished());
    const int calls = int(f.table.calls.size());
    f.hand.timeOut();
    EXPECT_FALSE(f.hand.finished());
    EXPECT_EQ(f.serial("bl5"), -1);
    expectWhole(f, 13);
    EXPECT_EQ(f.table.calls.size(), calls); // silent
    EXPECT_EQ(f.hand.hand().groupIds().at(1), HandFixture::ids("bl2 bl3"));
    f.hand.timeOut();
    expectWhole(f, 13);

    // A discard on its way when the turn passes is left to the answer.
    f.draw("bl6");
    const int bpk = f.serial("bpk");
    f.hand.dropOnPile(bpk);
    f.hand.timeOut();
    expectWhole(f, 14);
    f.hand.dropAnswered(true, {});
    EXPECT_EQ(f.serial("bpk"), -1);
    EXPECT_NE(f.serial("bl6"), -1);
    expectWhole(f, 13);
}

TEST(GameManager, TheResetClearsTheDeclareAndTheHand)
{
    HandFixture f;
    f.dealt(Winning);
    f.draw("bl2");
    f.hand.dropOnDesk(f.serial("bl2"));
    f.hand.reset();
    EXPECT_FALSE(f.hand.finished());
    EXPECT_FALSE(f.hand.active());
    EXPECT_EQ(f.hand.rowCount(), 0);
    EXPECT_TRUE(f.hand.labels().isEmpty());
    f.dealt("rp4 rp5 rp6 bl2 bl3 rs9 rs10 rsj bpk bpq jkr1 jkr2 rp9");
    expectWhole(f, 13);
}
