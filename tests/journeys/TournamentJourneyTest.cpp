// The tournaments: the list and its info, joining, the seat that opens five
// minutes before the start, a round's deal and the return to the list; the
// last round to "Game Completed" and the winners.
#include "RummyJourney.h"

#include "TournamnetHandler.h"

using namespace rummyjourney;

namespace {
// Thirteen cards, three runs of three and one of four, which matches the hand size checked after
// the deal. Keep single spaces between them: drawnCard splits on one space.
constexpr const char *Winning = "RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK";
// The deck's first cards: none of them is in the winning hand.
constexpr const char *Deck = "RS9 RS10 RSJ RSQ BL3 BL4 RPJ";

// Null unless the current scene is run by the tournament list, so call it only once "Select
// Tournament" is up.
TournamnetHandler *list(UiDriver &app)
{
    return qobject_cast<TournamnetHandler *>(app.client().scenes().manager());
}

// Returns void because a failing ASSERT leaves only the function it stands in. Callers wrap such
// helpers in ASSERT_NO_FATAL_FAILURE, without which the test would go on after the failure.
void openList(DevServer &server, UiDriver &app)
{
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy Tournament")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Select Tournament")));
}

// Moves the start to the given number of seconds from now, so that a test need not wait for a
// scheduled time.
void setStart(DevServer &server, int tournament, int seconds)
{
    server.control(QStringLiteral("tournament-time"),
        QJsonObject{{QStringLiteral("tournament_id"), tournament}, {QStringLiteral("start_in"), seconds}});
}

// The card drawn last: the one that is not in the winning hand.
QString drawnCard(UiDriver &app)
{
    // Both sides are compared in lower case, so the letter case of the ids does not matter. The
    // result is upper case, as the "Card " control names need it.
    const QStringList winning = QString::fromLatin1(Winning).toLower().split(QLatin1Char(' '));
    for (const QStringList &group : hand(app)->hand().groupIds()) {
        for (const QString &id : group) {
            if (!winning.contains(id.toLower()))
                return id.toUpper();
        }
    }
    // Empty when every card in hand belongs to Winning, as before a draw; the caller asserts on
    // that.
    return {};
}

// At the tournament table: the deal stacked, the round's countdown watched
// until the server deals.
void waitForTheDeal(DevServer &server, UiDriver &app, int tournament)
{
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Tournament_Rummy")));
    // Waits for someone in seat 1 before the deal is stacked. On a list that is still short,
    // value(1) gives an invalid variant that reads as false, so the poll simply goes on.
    ASSERT_TRUE(app.waitFor(
        [&] { return table(app) && table(app)->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
        10000));
    // The stacking has to come before the start is brought to four seconds away, or the round
    // could be dealt from an unstacked deck.
    stackDeal(server, app, Winning, Deck);
    setStart(server, tournament, 4);
    ASSERT_TRUE(app.waitFor([&] { return table(app)->joinText().startsWith(QLatin1String("Round will start in ")); }));
    EXPECT_TRUE(table(app)->countdownShown());
    EXPECT_TRUE(table(app)->info().startsWith(QLatin1String("Deal: 1/1  ,  Round: ")));
    ASSERT_TRUE(app.waitFor([&] { return hand(app) && hand(app)->canplay(); }, 15000));
    ASSERT_EQ(hand(app)->hand().size(), 13);
    app.settle(600);
}

// The draw makes fourteen cards. Dropping the odd one, such as RS9, on the finish desk leaves
// exactly the thirteen of Winning to declare, so this works only on the stacked deal.
void finishWithTheDrawnCard(UiDriver &app)
{
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    const QString card = drawnCard(app);
    ASSERT_FALSE(card.isEmpty());
    ASSERT_TRUE(app.drag(QStringLiteral("Card ") + card, centreOf(app, QStringLiteral("Finish desk"))));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare now")));
    ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
}
} // namespace

// Plays one deal of tournament 1 from the list and back. The table is left without a leave-table
// message, and the list then offers the seat again.
TEST(TournamentJourney, InfoJoinTakeTheSeatTimeOutOnceFinishADealAndReturnToTheList)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(openList(server, app));
    const QString name = QStringLiteral("Morning Masters");
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Info ") + name));
    app.settle(600);

    // Both tabs of the info panel.
    ASSERT_TRUE(app.tap(QStringLiteral("Info ") + name));
    ASSERT_TRUE(app.waitFor([&] { return list(app)->infoShown(); }));
    EXPECT_TRUE(list(app)->roundMode());
    EXPECT_EQ(list(app)->roundRows().size(), 2);
    app.settle(500);
    ASSERT_TRUE(app.tap(QStringLiteral("Prizes")));
    EXPECT_FALSE(list(app)->roundMode());
    // A prize row can span several places: the third row stands for places 3 to 5, so row index
    // and place differ from there on.
    EXPECT_EQ(list(app)->prizeRows().value(2).toMap().value(QStringLiteral("place")).toString(),
        QStringLiteral("3-5 Positions"));
    ASSERT_TRUE(app.tap(QStringLiteral("Rounds")));
    EXPECT_TRUE(list(app)->roundMode());
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    ASSERT_TRUE(app.waitFor([&] { return !list(app)->infoShown(); }));
    app.settle(500);

    // Joined two seconds before the seats open: the list comes again at five minutes.
    setStart(server, 1, 302);
    ASSERT_TRUE(app.tap(QStringLiteral("Join ") + name));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Joined ") + name));
    // 302 seconds less the five minutes leaves two to wait; the limit of 8000 covers those and the
    // reload of the list.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Take Seat ") + name, 8000));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Take Seat ") + name));
    EXPECT_EQ(app.client().config().GetTournament_ID(), QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(waitForTheDeal(server, app, 1));

    // The turn runs out with the drawn card in hand: it goes to the pile.
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    const QString me = app.client().config().GetId();
    ASSERT_TRUE(server.control(QStringLiteral("rummy-end-turn"), userOnly(me))[QStringLiteral("ok")].toBool());
    // The hand falls from fourteen to thirteen when the turn ends. Both conditions are needed,
    // since the size alone does not say that the turn is over.
    ASSERT_TRUE(app.waitFor([&] { return !hand(app)->ischaal() && hand(app)->hand().size() == 13; }));

    // The card that went to the pile was the drawn one, so the winning thirteen are still in hand
    // and the next draw can finish.
    ASSERT_NO_FATAL_FAILURE(finishWithTheDrawnCard(app));
    ASSERT_TRUE(app.waitFor([&] { return table(app) && table(app)->resultShown(); }, 20000));
    EXPECT_FALSE(table(app)->roundText().isEmpty());
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Select Tournament"), 8000));
    EXPECT_FALSE(emitted(server, QStringLiteral("/rummy_tournament")).contains(QStringLiteral("leave-table")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Take Seat ") + name));
}

// Wins both rounds of tournament 3. waitForTheDeal stacks the cards and moves the start anew in
// each pass, because each round has its own deal.
TEST(TournamentJourney, TheLastRoundToGameCompletedThenTheWinners)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(openList(server, app));
    const QString name = QStringLiteral("Quick Fire Cup");
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(app.waitForControl(QStringLiteral("Take Seat ") + name));
        app.settle(600);
        ASSERT_TRUE(app.tap(QStringLiteral("Take Seat ") + name));
        ASSERT_NO_FATAL_FAILURE(waitForTheDeal(server, app, 3));
        EXPECT_TRUE(table(app)->info().endsWith(QStringLiteral("Round: %1/2").arg(round)));
        ASSERT_NO_FATAL_FAILURE(finishWithTheDrawnCard(app));
        // Only the first round leads back to the list; after the second the table stays up and
        // shows the win.
        if (round == 1) {
            ASSERT_TRUE(app.waitForScene(QStringLiteral("Select Tournament"), 25000));
        }
    }
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Congratulations!! You won!"), 20000));
    // In the test above the table gives way to the list after the result. This long pause shows
    // that nothing of the kind follows the last round.
    app.settle(7000);
    EXPECT_EQ(app.scene(), QStringLiteral("Tournament_Rummy")) << "the last deal stays";
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"), 5000));

    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy Tournament")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Select Tournament")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Check Prize ") + name));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Check Prize ") + name));
    ASSERT_TRUE(app.waitFor([&] { return list(app)->winnersShown(); }));
    EXPECT_EQ(list(app)->winnerRows().value(0).toMap().value(QStringLiteral("name")).toString(),
        app.client().config().GetName());
}

// A finished tournament that the player did not join: its Check Prize is
// drawn as a button that works, and every tap opens the winners again, also
// after the panel was closed.
TEST(TournamentJourney, CheckPrizeOpensTheWinnersEveryTime)
{
    DevServer server;
    UiDriver app(server);
    // A newly signed-up player has joined nothing, which is the case this test needs.
    ASSERT_TRUE(app.signUp(server, QStringLiteral("Ravi"), QStringLiteral("9123456781")));
    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy Tournament")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Select Tournament")));
    const QString check = QStringLiteral("Check Prize Diwali Special");
    ASSERT_TRUE(app.waitForControl(check));
    app.settle(600);
    EXPECT_EQ(app.find(check)->property("look").toString(), QStringLiteral("plain"));
    for (int time = 1; time <= 2; ++time) {
        ASSERT_TRUE(app.tap(check)) << time;
        ASSERT_TRUE(app.waitForControl(QStringLiteral("Close"))) << time;
        EXPECT_EQ(list(app)->winnerRows().size(), 4);
        app.settle(400);
        ASSERT_TRUE(app.tap(QStringLiteral("Close")));
        // The panel must be gone before the next pass, whose tap has to reach the button in the
        // list and whose wait for "Close" must not find the old one.
        ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Close")); })) << time;
    }
}
