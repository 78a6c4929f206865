#include "RummyJourney.h"

using namespace rummyjourney;

// Join, regroup by drag and by Group, draw, discard, watch the bot move, leave.
TEST(RummyJourney, PlayATurnAgainstTheBotAndLeave)
{
    DevServer server;
    UiDriver app(server);
    sitDown(server, app, "RP4 RP5 RP6 RP9 BL2 BL3 RS9 RS10 RSJ BPQ BPK JKR1 BL7", "RSK BL10 RP3");
    const QString me = app.client().config().GetId();
    server.control(QStringLiteral("rummy-script"),
        QJsonObject{{QStringLiteral("user_id"), me},
            {QStringLiteral("moves"),
                QJsonArray{QJsonObject{{QStringLiteral("take"), QStringLiteral("deck")},
                    {QStringLiteral("drop"), QStringLiteral("drawn")}}}}});
    GameManager *h = hand(app);
    EXPECT_FALSE(h->labels().isEmpty());
    EXPECT_TRUE(app.find(QStringLiteral("Game_ID: ") + table(app)->lastStatus().active_game_id));

    // Drag: the nine of hearts after the two of clubs.
    ASSERT_TRUE(app.drag(QStringLiteral("Card RP9"), leftOf(app, QStringLiteral("Card BL2"))));
    ASSERT_TRUE(app.waitFor([&] {
        return h->hand().groupIds().at(1).mid(0, 2) == QStringList({QStringLiteral("bl2"), QStringLiteral("rp9")});
    }));
    // Group: two raised cards make a group of their own.
    ASSERT_TRUE(app.tap(QStringLiteral("Card BPQ")));
    ASSERT_TRUE(app.tap(QStringLiteral("Card BPK")));
    ASSERT_TRUE(app.tap(QStringLiteral("Group")));
    ASSERT_TRUE(app.waitFor([&] {
        return h->hand().groupIds().last() == QStringList({QStringLiteral("bpq"), QStringLiteral("bpk")});
    }));
    EXPECT_EQ(h->hand().size(), 13);

    ASSERT_TRUE(app.waitFor([&] { return h->ischaal(); }, 10000));
    // The own turn's seconds beside the ring are the server's.
    ASSERT_TRUE(app.waitFor([&] {
        const int left = table(app)->chaaltimer();
        return left > 0 && app.find(QStringLiteral("%1 seconds left").arg(left));
    }));
    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Card RSK")));
    app.settle(700);
    ASSERT_TRUE(app.drag(QStringLiteral("Card RSK"), centreOf(app, QStringLiteral("Open pile"))));
    ASSERT_TRUE(app.waitFor([&] { return h->hand().size() == 13 && !app.find(QStringLiteral("Card RSK")); }));
    // The bot draws the ten of clubs and throws it.
    ASSERT_TRUE(app.waitFor([&] { return table(app)->openCard() == QStringLiteral("bl10"); }, 15000));
    ASSERT_TRUE(app.waitFor([&] { return h->ischaal(); }, 10000));
    EXPECT_EQ(h->hand().size(), 13);

    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // The table's connection is closed: a broken link brings no reconnection
    // that would take the seat again.
    const QStringList before = emitted(server);
    EXPECT_TRUE(before.contains(QStringLiteral("leave-table")));
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{
            {QStringLiteral("namespace"), QStringLiteral("/rummy")}, {QStringLiteral("kind"), QStringLiteral("drop")}});
    app.settle(3000);
    EXPECT_EQ(emitted(server).count(QStringLiteral("get-table")), before.count(QStringLiteral("get-table")));
}

TEST(RummyJourney, AStackedWinningHandDeclaresAWinnerAndANewDealFollows)
{
    DevServer server;
    UiDriver app(server);
    sitDown(server, app, "RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RS9");
    finishWith(app, QStringLiteral("Card RS9"));
    const QString name = app.client().config().GetName();
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Winner"), 20000));
    EXPECT_TRUE(table(app)->resultShown());
    const QString first = table(app)->gameID();

    // The countdown, the reset, and a new deal once the server's start
    // countdown is over.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("New game starts in 1!"), 10000));
    ASSERT_TRUE(app.waitFor([&] { return !table(app)->resultShown() && hand(app)->hand().size() == 0; }, 5000));
    const QString me = app.client().config().GetId();
    ASSERT_TRUE(app.waitFor(
        [&] { return server.control(QStringLiteral("rummy-end-turn"), userOnly(me))[QStringLiteral("ok")].toBool(); },
        10000));
    ASSERT_TRUE(app.waitFor([&] { return hand(app)->canplay() && hand(app)->hand().size() == 13; }, 15000));
    EXPECT_NE(table(app)->gameID(), first);
    EXPECT_FALSE(table(app)->resultShown());
}

TEST(RummyJourney, AWrongDeclareLoses)
{
    DevServer server;
    UiDriver app(server);
    sitDown(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RSK");
    finishWith(app, QStringLiteral("Card RSK"));
    const QString name = app.client().config().GetName();
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Looser"), 20000));
}

TEST(RummyJourney, ADropEndsTheGameForThePlayer)
{
    DevServer server;
    UiDriver app(server);
    sitDown(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RSK");
    ASSERT_TRUE(app.tap(QStringLiteral("Drop")));
    const QString name = app.client().config().GetName();
    // The own seat shows the dropped marker, and the result row says so.
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" dropped"), 20000));
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Dropped"), 20000));
}
