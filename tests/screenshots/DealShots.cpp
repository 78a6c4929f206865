/*
 * Plays a two-player deal rummy series against a bot and pictures it from the lobby to the final
 * result. Cards are stacked on the server before each deal, so the own player always holds a
 * finished hand and needs just one draw to declare. The same finishing steps serve both deals;
 * between them the walk waits for the result to go and looks at the points panel. For the second
 * deal the bot's opening move is scripted as well, because it uses up a card of the stacked deck.
 */
#include "DealShots.h"

#include "CachetaConnection.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Gives the centre of a control in scene coordinates, the point a drag should end on. If there is
// no such control it falls back to (1, 1), so the caller still gets a usable point.
QPointF at(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF(1, 1);
}

// Splits at single spaces, so "BPQ RS9" becomes an array of two cards in that order.
QJsonArray ids(const char *text)
{
    return QJsonArray::fromStringList(QString::fromLatin1(text).split(QLatin1Char(' ')));
}

} // namespace

void dealShots(UiDriver &app, DevServer &server, Shots &shots)
{
    const QString me = app.client().config().GetId();
    const QJsonObject player{{QStringLiteral("user_id"), me}};
    // The thirteen cards form four runs, 3 + 3 + 3 + 4, so the hand is complete as dealt. The deck
    // text names the cards to be drawn next, and RS9 is the spare one the finish needs.
    const auto stack = [&](const char *deck) {
        server.control(QStringLiteral("rummy-stack"),
            QJsonObject{{QStringLiteral("user_id"), me},
                {QStringLiteral("cards"), ids("RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK")},
                {QStringLiteral("joker"), QStringLiteral("BP2")}, {QStringLiteral("deck"), ids(deck)}});
    };
    // Looked up anew at each call, because the manager changes with the scene. It is null while
    // another kind of scene is open, which is why the wait for the bot tests it first.
    const auto table = [&] { return qobject_cast<CachetaConnection *>(app.client().scenes().manager()); };
    const auto finish = [&] {
        shots.expect(app.waitFor([&] { return table()->hand()->ischaal(); }, 15000), "deal turn");
        app.tap(QStringLiteral("Deck"));
        // Thirteen cards plus the drawn one make 14. The drag must wait for this, since Card RS9
        // isn't in the hand before the draw. Dropping it on the finish desk leaves the four runs
        // to declare.
        app.waitFor([&] { return table()->hand()->hand().size() == 14; });
        app.settle(700);
        app.drag(QStringLiteral("Card RS9"), at(app, QStringLiteral("Finish desk")));
        app.tap(QStringLiteral("Declare now"));
        shots.expect(app.waitFor([&] { return table()->resultShown(); }, 15000), "deal result");
    };

    app.client().scenes().open(QStringLiteral("Join_Table(Deal)"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table(Deal)")), "deal lobby");
    app.tap(QStringLiteral("Boot 100"));
    shots.take(app, QStringLiteral("Join_Table(Deal)"));
    // The cards are stacked before the table is joined, so they are in place when the first deal
    // comes.
    stack("RS9");
    app.tap(QStringLiteral("2 players"));
    shots.expect(app.waitForScene(QStringLiteral("DealRummy")), "deal table");
    shots.expect(app.waitFor([&] {
        return table() && table()->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool();
    }, 10000), "deal bot");
    shots.take(app, QStringLiteral("DealRummy-waiting"), 1200);
    // The condition does the work here: the request is sent again on each check until the server
    // answers ok, as it may not yet have a turn to end.
    app.waitFor([&] { return server.control(QStringLiteral("rummy-end-turn"), player)[QStringLiteral("ok")].toBool(); });
    shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, 15000), "deal dealt");
    app.tap(QStringLiteral("Card BPK"));
    shots.take(app, QStringLiteral("DealRummy"), 900);
    finish();
    shots.take(app, QStringLiteral("DealRummy-result"), 2500);

    // Between the deals.
    shots.expect(app.waitFor([&] { return !table()->resultShown(); }, 16000), "deal reset");
    app.tap(QStringLiteral("Points"));
    shots.expect(app.waitForControl(QStringLiteral("Close")), "points panel");
    shots.take(app, QStringLiteral("DealRummy-points"));
    closeAll(app);

    // The second deal, which the bot opens from the deck, ends the series.
    stack("BPQ RS9");
    // The bot takes BPQ from the deck and drops that same card, so RS9 is on top when the own
    // player draws. The script has to be set before the turn is ended below.
    QJsonObject script = player;
    script.insert(QStringLiteral("moves"),
        QJsonArray{QJsonObject{{QStringLiteral("take"), QStringLiteral("deck")}, {QStringLiteral("drop"), QStringLiteral("drawn")}}});
    server.control(QStringLiteral("rummy-script"), script);
    app.waitFor([&] { return server.control(QStringLiteral("rummy-end-turn"), player)[QStringLiteral("ok")].toBool(); });
    shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, 15000), "second deal");
    // The same steps work again because the stacked hand is the same and RS9 is once more the card
    // drawn.
    finish();
    shots.expect(app.waitFor([&] { return table()->finalShown(); }), "deal final");
    shots.take(app, QStringLiteral("DealRummy-final"), 2500);
    app.tap(QStringLiteral("Leave"));
    app.waitForScene(QStringLiteral("DODAvudEduz"), 5000);
}
