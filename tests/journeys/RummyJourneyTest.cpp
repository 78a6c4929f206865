#include "CachetaConnection.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonArray cards(const char *text)
{
    return QJsonArray::fromStringList(QString::fromLatin1(text).split(QLatin1Char(' ')));
}

QPointF centreOf(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

// A point on the left edge of a card, which is always its own.
QPointF leftOf(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(14, item->height() / 2)) : QPointF();
}

CachetaConnection *table(UiDriver &app)
{
    return qobject_cast<CachetaConnection *>(app.client().scenes().manager());
}

GameManager *hand(UiDriver &app)
{
    CachetaConnection *t = table(app);
    return t ? t->hand() : nullptr;
}

// Signs in, joins the first two-player point table from the home with the
// deal stacked, and waits until the hand can be played.
void sitDown(DevServer &server, UiDriver &app, const char *dealt, const char *deck)
{
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    app.type(QStringLiteral("Mobile number"), server.mobile());
    app.type(QStringLiteral("Password"), server.password());
    app.tap(QStringLiteral("Login"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    while (app.find(QStringLiteral("Close"))) {
        app.tap(QStringLiteral("Close"));
        app.settle(500);
    }
    const QString me = app.client().config().GetId();
    server.control(QStringLiteral("rummy-stack"),
        QJsonObject{{QStringLiteral("user_id"), me}, {QStringLiteral("cards"), cards(dealt)},
            {QStringLiteral("joker"), QStringLiteral("BP2")}, {QStringLiteral("deck"), cards(deck)}});
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("2 Players")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 1")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Join table 1")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Rummy_13")));
    ASSERT_TRUE(app.waitFor(
        [&] { return table(app) && table(app)->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
        10000));
    server.control(QStringLiteral("rummy-end-turn"), QJsonObject{{QStringLiteral("user_id"), me}});
    ASSERT_TRUE(app.waitFor([&] { return hand(app) && hand(app)->canplay(); }, 15000));
    ASSERT_EQ(hand(app)->hand().size(), 13);
    app.settle(600);
}

void finishWith(UiDriver &app, const QString &card)
{
    ASSERT_TRUE(app.waitFor([&] { return hand(app)->ischaal(); }, 10000));
    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    ASSERT_TRUE(app.waitFor([&] { return hand(app)->hand().size() == 14; }));
    app.settle(700);
    ASSERT_TRUE(app.drag(card, centreOf(app, QStringLiteral("Finish desk"))));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare now")));
    ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
}

} // namespace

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
}

TEST(RummyJourney, AStackedWinningHandDeclaresAWinner)
{
    DevServer server;
    UiDriver app(server);
    sitDown(server, app, "RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RS9");
    finishWith(app, QStringLiteral("Card RS9"));
    const QString name = app.client().config().GetName();
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Winner"), 20000));
    EXPECT_TRUE(table(app)->resultShown());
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
    ASSERT_TRUE(app.waitForControl(name + QStringLiteral(" Dropped"), 20000));
}
