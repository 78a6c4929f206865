#include "HeldClock.h"
#include "RummyJourney.h"

using namespace rummyjourney;

// A lost connection comes back; then a turn that runs out after a draw: the
// drawn card goes, 13 cards remain, and nothing is sent for it.
TEST(RummyTurnsJourney, ALostConnectionComesBackAndATurnThatRunsOutKeepsThirteenCards)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(sitDown(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RSK"));
    const QString me = app.client().config().GetId();
    // A broken link shows "Disconnected" until the client is back and seated
    // again; the hand stays as it was.
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{
            {QStringLiteral("namespace"), QStringLiteral("/rummy")}, {QStringLiteral("kind"), QStringLiteral("drop")}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Disconnected")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Disconnected")); }, 10000));
    EXPECT_EQ(emitted(server).count(QStringLiteral("get-table")), 2);
    EXPECT_EQ(hand(app)->hand().size(), 13);
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    ASSERT_TRUE(app.find(QStringLiteral("Card RSK")));
    EXPECT_EQ(app.client().services().audio.lastClip(), QStringLiteral("card"));
    server.control(QStringLiteral("rummy-end-turn"), userOnly(me));
    GameManager *h = hand(app);
    ASSERT_TRUE(app.waitFor([&] { return !h->ischaal() && h->hand().size() == 13; }, 10000));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Card RSK")); }));
    EXPECT_TRUE(app.waitFor([&] { return table(app)->openCard() == QStringLiteral("rsk"); }));
    EXPECT_FALSE(emitted(server).contains(QStringLiteral("drop-card")));
    // Later statuses of the bot's turn take nothing more from the hand.
    app.settle(2500);
    EXPECT_EQ(h->hand().size(), 13);
    EXPECT_EQ(h->rowCount(), 13); // no card is left drawn on the table
}

// A refused discard and a refused finish card come back to the hand; the
// next discard is a plain one. Then the bot declares and the player shows
// his hand with Declare.
TEST(RummyTurnsJourney, RefusedMovesReturnThenTheBotDeclaresAndThePlayerDeclaresBack)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_NO_FATAL_FAILURE(sitDown(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "BL9 RS6",
        "RP7 RP8 RP9 BL4 BL5 BL6 RS10 RSJ RSQ RSK RPA BLA BPA"));
    const QString me = app.client().config().GetId();
    GameManager *h = hand(app);
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    const auto refuseNextDrop = [&] {
        server.control(QStringLiteral("rummy-refuse"),
            QJsonObject{{QStringLiteral("event"), QStringLiteral("drop-card")}, {QStringLiteral("user_id"), me},
                {QStringLiteral("message"), QStringLiteral("Please wait for your turn")}});
    };
    const auto backInHand = [&] {
        return app.waitFor([&] {
            QStringList ids;
            for (const QStringList &group : h->hand().groupIds())
                ids += group;
            return h->hand().size() == 14 && ids.count(QStringLiteral("bl3")) == 1
                && app.find(QStringLiteral("Card BL3"));
        });
    };

    refuseNextDrop();
    ASSERT_TRUE(app.drag(QStringLiteral("Card BL3"), centreOf(app, QStringLiteral("Open pile"))));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Please wait for your turn")));
    ASSERT_TRUE(backInHand());
    app.settle(3200); // the toast goes

    refuseNextDrop();
    ASSERT_TRUE(app.drag(QStringLiteral("Card BL3"), centreOf(app, QStringLiteral("Finish desk"))));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare now")));
    ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Please wait for your turn")));
    ASSERT_TRUE(backInHand());
    EXPECT_FALSE(h->isdeclared());
    EXPECT_FALSE(h->finished());
    app.settle(600);

    // The bot's next turn: the six of diamonds from the deck, thrown on the
    // finish desk with a winning hand.
    QJsonObject script = userOnly(me);
    script.insert(QStringLiteral("moves"),
        QJsonArray{QJsonObject{{QStringLiteral("take"), QStringLiteral("deck")},
            {QStringLiteral("drop"), QStringLiteral("drawn")}, {QStringLiteral("declare"), true}}});
    server.control(QStringLiteral("rummy-script"), script);
    ASSERT_TRUE(app.drag(QStringLiteral("Card BL3"), centreOf(app, QStringLiteral("Open pile"))));
    ASSERT_TRUE(app.waitFor([&] { return h->hand().size() == 13 && !app.find(QStringLiteral("Card BL3")); }));
    const QStringList sent = emitted(server);
    EXPECT_EQ(sent.count(QStringLiteral("drop-card")), 3);
    EXPECT_FALSE(sent.contains(QStringLiteral("declare")));
    EXPECT_FALSE(sent.contains(QStringLiteral("wrong-delclare")));

    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare"), 20000));
    EXPECT_FALSE(app.find(QStringLiteral("Drop")));
    ASSERT_TRUE(app.tap(QStringLiteral("Declare")));
    const QString name = app.client().config().GetName();
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Looser"), 20000));
    EXPECT_TRUE(emitted(server).contains(QStringLiteral("declare-back")));
    EXPECT_FALSE(emitted(server).contains(QStringLiteral("declare")));
}

// After an accepted discard the deck and the open pile take no tap for 2.5 s,
// even when the turn comes straight back: measured on the app's clock, which
// stands while the bot plays its turn on the server.
TEST(RummyTurnsJourney, TheDeckAndThePileRestTwoAndAHalfSecondsAfterAnAcceptedDiscard)
{
    DevServer server;
    HeldClock clock;
    UiDriver app(server, onClock(clock));
    ASSERT_NO_FATAL_FAILURE(
        sitDown(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RSK BL10 RP3"));
    const QString me = app.client().config().GetId();
    GameManager *h = hand(app);
    botOpensFromDeck(server, app); // its next turn: a card from the deck, thrown at once
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    // The second after a draw, in which the open card stands, is over.
    ASSERT_TRUE(app.waitFor([&] { return !h->placeholderclicked(); }));

    clock.hold();
    ASSERT_TRUE(app.drag(QStringLiteral("Card BL3"), centreOf(app, QStringLiteral("Open pile"))));
    ASSERT_TRUE(app.waitFor([&] { return h->hand().size() == 13 && !app.find(QStringLiteral("Card BL3")); }));
    // The bot's turn passes and the status names the player again.
    ASSERT_TRUE(app.waitFor([&] { return table(app)->openCard() == QStringLiteral("bl10"); }, 15000));
    ASSERT_TRUE(app.waitFor([&] { return table(app)->lastStatus().chaal == me; }, 10000));
    clock.advance(500); // the turn is granted half a second after its status
    ASSERT_TRUE(h->ischaal());
    const qsizetype asked = emitted(server).count(QStringLiteral("get-card"));

    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    ASSERT_TRUE(app.tap(QStringLiteral("Open pile")));
    clock.advance(1999);
    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    EXPECT_FALSE(h->placeholderclicked());
    EXPECT_TRUE(h->warning().isEmpty()) << "no tap reached the hand";
    clock.advance(1);
    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    EXPECT_TRUE(h->placeholderclicked());
    clock.release();
    ASSERT_TRUE(app.waitFor([&] { return h->hand().size() == 14; }));
    EXPECT_EQ(emitted(server).count(QStringLiteral("get-card")), asked + 1);
    EXPECT_FALSE(emitted(server).contains(QStringLiteral("get-drop-card")));
}
