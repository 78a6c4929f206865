/*
 * Plays a deal series and a pool series against a bot, each over two deals, and pictures the
 * tables, the points and the final results. Series holds the shared steps, which run in order for
 * each deal: stack the cards, wait for the bot on first entry, deal, then finish. The player is
 * given the same winning hand each time, and only the deck on top of it changes. For the second
 * deal the bot is also scripted to move first.
 */
#include "SeriesShots.h"

#include "CachetaConnection.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The middle of a named item in scene coordinates, or (1, 1) when there is no such item.
QPointF at(UiDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF(1, 1);
}

// Splits on single spaces: "BPQ RS9" becomes two ids, while a doubled space would add an empty
// one.
QJsonArray ids(const char *text)
{
    return QJsonArray::fromStringList(QString::fromLatin1(text).split(QLatin1Char(' ')));
}

// The stacked winning hand, the table behind the scene and the declare.
struct Series
{
    UiDriver &app;
    DevServer &server;
    Shots &shots;
    // Callers give only the three references and leave the rest to these defaults. Members are set
    // in the order they are declared, so me has to stay below app, and player below me.
    QString me = app.client().config().GetId();
    QJsonObject player{{QStringLiteral("user_id"), me}};

    // Fixes the next deal and so has to come before it. The hand is four runs, 3 + 3 + 3 + 4 = 13
    // cards, and needs no further card to win. The deck lists the cards in the order they are
    // drawn.
    void stack(const char *deck)
    {
        server.control(QStringLiteral("rummy-stack"),
            QJsonObject{{QStringLiteral("user_id"), me},
                {QStringLiteral("cards"), ids("RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK")},
                {QStringLiteral("joker"), QStringLiteral("BP2")}, {QStringLiteral("deck"), ids(deck)}});
    }
    CachetaConnection *table() { return qobject_cast<CachetaConnection *>(app.client().scenes().manager()); }
    // Seat 1 is the other player's. The table is tested for null first, since the scene may still
    // be changing.
    void seated()
    {
        shots.expect(
            app.waitFor(
                [&] { return table() && table()->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
                10000),
            "series bot");
    }
    // The control is sent again on each poll until the server answers ok, so a call that comes too
    // early is simply repeated. The deal has arrived when the hand can be played.
    void deal()
    {
        app.waitFor(
            [&] { return server.control(QStringLiteral("rummy-end-turn"), player)[QStringLiteral("ok")].toBool(); });
        shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, 15000), "series deal");
    }
    // The bot opens the deal and takes the deck's first card.
    void botFirst()
    {
        // A copy, so that the moves do not end up in the player object the other controls use. The
        // bot drops the very card it drew, which uses up one deck card and leaves the next for the
        // player.
        QJsonObject script = player;
        script.insert(QStringLiteral("moves"),
            QJsonArray{QJsonObject{
                {QStringLiteral("take"), QStringLiteral("deck")}, {QStringLiteral("drop"), QStringLiteral("drawn")}}});
        server.control(QStringLiteral("rummy-script"), script);
    }
    // Needs a dealt hand and RS9 as the card the player draws. That fourteenth card goes to the
    // finish desk, leaving the thirteen that win.
    void finish()
    {
        shots.expect(app.waitFor([&] { return table()->hand()->ischaal(); }, 15000), "series turn");
        app.tap(QStringLiteral("Deck"));
        app.waitFor([&] { return table()->hand()->hand().size() == 14; });
        app.settle(700);
        app.drag(QStringLiteral("Card RS9"), at(app, QStringLiteral("Finish desk")));
        app.tap(QStringLiteral("Declare now"));
        shots.expect(app.waitFor([&] { return table()->resultShown(); }, 15000), "series result");
    }
};

} // namespace

// Goes from the table list and the deal lobby to a two-player table, then plays both deals of the
// series.
void dealShots(UiDriver &app, DevServer &server, Shots &shots)
{
    Series s{app, server, shots};
    // The table list's deal panel.
    app.client().scenes().open(QStringLiteral("Join_Table"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table")), "table list");
    app.settle(600);
    app.tap(QStringLiteral("Deal Rummy"));
    shots.expect(app.waitForControl(QStringLiteral("Boot 10")), "deal panel");
    app.settle(600);
    app.tap(QStringLiteral("Boot 50"));
    shots.take(app, QStringLiteral("Join_Table-deal"), 600);
    closeAll(app);
    app.client().scenes().open(QStringLiteral("Join_Table(Deal)"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table(Deal)")), "deal lobby");
    app.tap(QStringLiteral("Boot 100"));
    shots.take(app, QStringLiteral("Join_Table(Deal)"));
    // The stack comes before the table is entered, so that the first deal already uses it. Here
    // the player draws first and gets RS9.
    s.stack("RS9");
    app.tap(QStringLiteral("2 players"));
    shots.expect(app.waitForScene(QStringLiteral("DealRummy")), "deal table");
    s.seated();
    shots.take(app, QStringLiteral("DealRummy-waiting"), 1200);
    s.deal();
    app.tap(QStringLiteral("Card BPK"));
    shots.take(app, QStringLiteral("DealRummy"), 900);
    s.finish();
    shots.take(app, QStringLiteral("DealRummy-result"), 2500);

    // Between the deals.
    shots.expect(app.waitFor([&] { return !s.table()->resultShown(); }, 16000), "deal reset");
    app.tap(QStringLiteral("Points"));
    shots.expect(app.waitForControl(QStringLiteral("Close")), "points panel");
    shots.take(app, QStringLiteral("DealRummy-points"));
    closeAll(app);

    // The second deal ends the series.
    s.stack("BPQ RS9");
    s.botFirst();
    s.deal();
    s.finish();
    shots.expect(app.waitFor([&] { return s.table()->finalShown(); }), "deal final");
    shots.take(app, QStringLiteral("DealRummy-final"), 2500);
    app.tap(QStringLiteral("Leave"));
    app.waitForScene(QStringLiteral("DODAvudEduz"), 5000);
}

// Plays two rounds at the first pool table listed, setting the players' totals on the server so
// that the second round ends the game.
void poolShots(UiDriver &app, DevServer &server, Shots &shots)
{
    Series s{app, server, shots};
    s.stack("RS9");
    app.client().scenes().open(QStringLiteral("Join_Table(Pool)"));
    shots.expect(app.waitForControl(QStringLiteral("Join table 1")), "pool list");
    app.settle(600);
    app.tap(QStringLiteral("Join table 1"));
    shots.expect(app.waitForScene(QStringLiteral("Pool_Rummy")), "pool table");
    s.seated();
    s.deal();
    // Copied from player to keep the user id, with the totals added as a map from user id to
    // points. It is sent before finish(), so the total is in place when the round closes.
    QJsonObject totals = s.player;
    totals.insert(QStringLiteral("totals"), QJsonObject{{s.me, 35}});
    server.control(QStringLiteral("rummy-totals"), totals);
    s.finish();
    shots.expect(app.waitFor([&] { return !s.table()->resultShown(); }, 18000), "pool reset");

    // Round two, with the points of round one.
    s.stack("BPQ RS9");
    s.botFirst();
    s.deal();
    app.settle(1500);
    shots.take(app, QStringLiteral("Pool_Rummy"), 600);
    app.tap(QStringLiteral("Points"));
    shots.expect(app.waitForControl(QStringLiteral("Close")), "pool points");
    shots.take(app, QStringLiteral("Pool_Rummy-points"));
    closeAll(app);
    // The bot's id is known only from the table's last status: at a two-player table it is the one
    // that is not the player's.
    QString bot;
    for (const GameUser &user : s.table()->lastStatus().game_users) {
        if (user.user_id != s.me)
            bot = user.user_id;
    }
    // Inserting under the same key replaces the 35 sent in round one. The message now carries 104
    // for the player and 10 for the bot, and it goes out before the declare that leads to the
    // final result.
    totals.insert(QStringLiteral("totals"), QJsonObject{{s.me, 104}, {bot, 10}});
    server.control(QStringLiteral("rummy-totals"), totals);
    s.finish();
    shots.expect(app.waitFor([&] { return s.table()->finalShown(); }), "pool final");
    shots.take(app, QStringLiteral("Pool_Rummy-final"), 2500);
    app.tap(QStringLiteral("Leave"));
    app.waitForScene(QStringLiteral("DODAvudEduz"), 5000);
}
