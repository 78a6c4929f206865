#pragma once

#include "CachetaConnection.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// What the rummy journeys share: the table and hand behind the scene, where
// controls stand, and sitting down at a stacked two-player table.
namespace rummyjourney {

inline QJsonArray cards(const char *text)
{
    return QJsonArray::fromStringList(QString::fromLatin1(text).split(QLatin1Char(' ')));
}

inline QPointF centreOf(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

// A point on the left edge of a card, which is always its own.
inline QPointF leftOf(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(14, item->height() / 2)) : QPointF();
}

inline CachetaConnection *table(UiDriver &app)
{
    return qobject_cast<CachetaConnection *>(app.client().scenes().manager());
}

inline GameManager *hand(UiDriver &app)
{
    CachetaConnection *t = table(app);
    return t ? t->hand() : nullptr;
}

inline QJsonObject userOnly(const QString &id)
{
    return QJsonObject{{QStringLiteral("user_id"), id}};
}

// The events this player emitted on a rummy namespace, oldest first.
inline QStringList emitted(DevServer &server, const QString &nameSpace = QStringLiteral("/rummy"))
{
    QStringList events;
    for (const QJsonValue &e : server.control(QStringLiteral("emits")).toArray()) {
        if (e[QStringLiteral("namespace")].toString() == nameSpace)
            events << e[QStringLiteral("event")].toString();
    }
    return events;
}

// Signs in and reaches the home with its popups closed.
inline void reachHome(DevServer &server, UiDriver &app)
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
}

// Stacks the player's next deal, the wild card BP2 and the top of the deck.
inline QJsonObject stackDeal(DevServer &server, UiDriver &app, const char *dealt, const char *deck)
{
    QJsonObject stack{{QStringLiteral("user_id"), app.client().config().GetId()},
        {QStringLiteral("cards"), cards(dealt)}, {QStringLiteral("joker"), QStringLiteral("BP2")},
        {QStringLiteral("deck"), cards(deck)}};
    server.control(QStringLiteral("rummy-stack"), stack);
    return stack;
}

// At a table whose bot has sat down: stacks the bot's hand too, when given,
// ends the start countdown and waits until the hand can be played.
inline void startDeal(DevServer &server, UiDriver &app, QJsonObject stack, const char *botHand)
{
    const QString me = app.client().config().GetId();
    ASSERT_TRUE(app.waitFor(
        [&] { return table(app) && table(app)->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
        10000));
    if (botHand) {
        // The bot is seated now: its id comes with an empty script.
        QJsonObject script = userOnly(me);
        script.insert(QStringLiteral("moves"), QJsonArray{});
        const QString bot = server.control(QStringLiteral("rummy-script"), script)[QStringLiteral("bot_id")].toString();
        ASSERT_FALSE(bot.isEmpty());
        stack.insert(QStringLiteral("hands"), QJsonObject{{bot, cards(botHand)}});
        server.control(QStringLiteral("rummy-stack"), stack);
    }
    ASSERT_TRUE(app.waitFor(
        [&] { return server.control(QStringLiteral("rummy-end-turn"), userOnly(me))[QStringLiteral("ok")].toBool(); },
        10000));
    ASSERT_TRUE(app.waitFor([&] { return hand(app) && hand(app)->canplay(); }, 15000));
    ASSERT_EQ(hand(app)->hand().size(), 13);
    app.settle(600);
}

// Signs in, joins the first two-player point table from the home with the
// deal stacked (the bot's hand too, when given), and waits until the hand
// can be played.
// From the home, the first two-player point table.
inline void joinPointTable(UiDriver &app)
{
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("2 Players")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 1")));
    app.settle(600);
    ASSERT_TRUE(app.tap(QStringLiteral("Join table 1")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Rummy_13")));
}

inline void sitDown(
    DevServer &server, UiDriver &app, const char *dealt, const char *deck, const char *botHand = nullptr)
{
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    const QJsonObject stack = stackDeal(server, app, dealt, deck);
    ASSERT_NO_FATAL_FAILURE(joinPointTable(app));
    ASSERT_NO_FATAL_FAILURE(startDeal(server, app, stack, botHand));
}

// The bot at the player's table opens the next deal by taking the deck's
// first card and discarding it.
inline void botOpensFromDeck(DevServer &server, UiDriver &app)
{
    QJsonObject script = userOnly(app.client().config().GetId());
    script.insert(QStringLiteral("moves"),
        QJsonArray{QJsonObject{
            {QStringLiteral("take"), QStringLiteral("deck")}, {QStringLiteral("drop"), QStringLiteral("drawn")}}});
    server.control(QStringLiteral("rummy-script"), script);
}

// Waits for the turn and draws from the deck.
inline void drawFromDeck(UiDriver &app)
{
    ASSERT_TRUE(app.waitFor([&] { return hand(app)->ischaal(); }, 10000));
    ASSERT_TRUE(app.tap(QStringLiteral("Deck")));
    ASSERT_TRUE(app.waitFor([&] { return hand(app)->hand().size() == 14; }));
    app.settle(700);
}

inline void finishWith(UiDriver &app, const QString &card)
{
    ASSERT_NO_FATAL_FAILURE(drawFromDeck(app));
    ASSERT_TRUE(app.drag(card, centreOf(app, QStringLiteral("Finish desk"))));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Declare now")));
    ASSERT_TRUE(app.tap(QStringLiteral("Declare now")));
}

} // namespace rummyjourney
