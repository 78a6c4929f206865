/*
 * Walks the tournament list and its dialogs, then plays one deal at a tournament table up to the
 * result and the return to the list. Taps and drags drive the app, while control calls to the
 * development server move the start time and stack the cards, so that the states wanted come soon
 * and in a known form. The order matters: the cards are stacked before the start is brought near,
 * and the watch for the result is set before the declaration that causes it.
 */
#include "TournamentShots.h"

#include "CachetaConnection.h"
#include "TournamnetHandler.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
QJsonArray ids(const char *text)
{
    // Splits at single spaces, so "RP4 RP5" becomes an array of the two strings "RP4" and "RP5".
    return QJsonArray::fromStringList(QString::fromLatin1(text).split(QLatin1Char(' ')));
}
} // namespace

void tournamentShots(UiDriver &app, DevServer &server, Shots &shots)
{
    const QString me = app.client().config().GetId();
    // The seeded start counts from the server's start, which a whole run has
    // long passed: the list and the table are pictured four minutes before it.
    server.control(QStringLiteral("tournament-time"),
        QJsonObject{{QStringLiteral("tournament_id"), 3}, {QStringLiteral("start_in"), 240}});
    app.client().scenes().open(QStringLiteral("Select Tournament"));
    shots.expect(app.waitForControl(QStringLiteral("Take Seat Quick Fire Cup")), "tournament list");
    shots.take(app, QStringLiteral("Select Tournament"), 1200);
    app.tap(QStringLiteral("Info Morning Masters"));
    shots.expect(app.waitForControl(QStringLiteral("Prizes")), "tournament info");
    shots.take(app, QStringLiteral("Select Tournament-info-rounds"), 600);
    app.tap(QStringLiteral("Prizes"));
    shots.take(app, QStringLiteral("Select Tournament-info-prizes"), 400);
    closeAll(app);
    app.tap(QStringLiteral("Check Prize Diwali Special"));
    auto *list = qobject_cast<TournamnetHandler *>(app.client().scenes().manager());
    // The null test comes first, so a manager of another type counts as a failure instead of being
    // called.
    shots.expect(list && app.waitFor([&] { return list->winnersShown(); }), "tournament winners");
    shots.take(app, QStringLiteral("Select Tournament-winners"), 600);
    closeAll(app);

    // The table: the round's countdown, a deal in play, and its end.
    app.tap(QStringLiteral("Take Seat Quick Fire Cup"));
    shots.expect(app.waitForScene(QStringLiteral("Tournament_Rummy")), "tournament table");
    auto table = [&] { return qobject_cast<CachetaConnection *>(app.client().scenes().manager()); };
    shots.expect(
        app.waitFor([&] { return table() && !table()->joinText().isEmpty(); }, shotPatience), "round countdown");
    // Sent while the countdown still runs, as it must be in place before the deal. The 13 cards
    // form three runs of three and one of four, and the deck's RS9 is the spare card to finish
    // with.
    server.control(QStringLiteral("rummy-stack"),
        QJsonObject{{QStringLiteral("user_id"), me},
            {QStringLiteral("cards"), ids("RP4 RP5 RP6 BL7 BL8 BL9 RS3 RS4 RS5 BP10 BPJ BPQ BPK")},
            {QStringLiteral("joker"), QStringLiteral("BP2")}, {QStringLiteral("deck"), ids("RS9")}});
    server.control(QStringLiteral("tournament-time"),
        QJsonObject{{QStringLiteral("tournament_id"), 3}, {QStringLiteral("start_in"), 65}});
    app.settle(1500);
    shots.take(app, QStringLiteral("Tournament_Rummy-waiting"));
    // The waiting picture is done, so the start moves from 65 seconds away to 2 and the deal
    // follows shortly.
    server.control(QStringLiteral("tournament-time"),
        QJsonObject{{QStringLiteral("tournament_id"), 3}, {QStringLiteral("start_in"), 2}});
    shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, shotPatience), "tournament deal");
    app.tap(QStringLiteral("Deck"));
    // The 13 cards dealt and the one drawn make 14; until then RS9 isn't in the hand to be
    // dragged.
    app.waitFor([&] { return table()->hand()->hand().size() == 14; });
    shots.take(app, QStringLiteral("Tournament_Rummy"), 900);
    QQuickItem *desk = app.find(QStringLiteral("Finish desk"));
    if (desk)
        app.drag(QStringLiteral("Card RS9"), desk->mapToScene(QPointF(desk->width() / 2, desk->height() / 2)));
    // The result shows until the table goes back to the list by itself.
    const auto result = shots.takeWhen(
        app, QStringLiteral("Tournament_Rummy-result"), [&] { return table() && table()->resultShown(); }, 1200);
    // Tapped after the watch is running, so that even a result that shows at once is caught.
    app.tap(QStringLiteral("Declare now"));
    shots.expect(shots.taken(app, result), "tournament result");
    shots.expect(app.waitForScene(QStringLiteral("Select Tournament"), shotPatience), "back to the list");
    shots.take(app, QStringLiteral("Select Tournament-between"), 1200);
}
