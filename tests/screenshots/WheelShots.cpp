/*
 * Pictures six betting games with one routine, tableShots, fed by a row of data for each game. The
 * routine opens the scene, jumps the server's round clock, forces the outcome, places the bets and
 * then pictures the table, the reveal and the result. Scene managers are read through properties
 * looked up by name, so no game's class is needed here. After the last row, roulette's scene is
 * still open and its panels are pictured as well.
 */
#include "WheelShots.h"

#include <QJsonArray>

#include <QJsonObject>
#include <functional>

namespace {

void roundClock(DevServer &server, const QString &game, const QString &to)
{
    server.control(
        QStringLiteral("round-clock"), QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), to}});
}

// One game's row. The rows below are brace lists without field names, so the order of the fields
// here is part of their meaning.
struct Table
{
    // The scene's name also names the picture files and is what shots.only is compared with; game
    // is the server's key for the same table.
    QString scene, game;
    QJsonObject outcome;
    // Tapped in this order, with a chip placed before the spots it is meant for: Chip 100, TAIL,
    // Chip 50, HEAD, TAIL.
    QStringList taps;
    std::function<bool(QObject *)> revealed; // true once the reveal is under way
    int revealMs;                            // from that moment to the picture of the reveal
    int resultMs;                            // from the result's toast to its picture
};

void tableShots(UiDriver &app, DevServer &server, Shots &shots, const Table &t)
{
    if (!shots.only.isEmpty() && shots.only != t.scene)
        return;
    app.client().scenes().open(t.scene);
    shots.expect(app.waitForScene(t.scene), qPrintable(t.scene));
    roundClock(server, t.game, QStringLiteral("next"));
    // A copy, as the row is const; the game's key is added here so that the rows needn't repeat
    // it.
    QJsonObject forced = t.outcome;
    forced.insert(QStringLiteral("game"), t.game);
    server.control(QStringLiteral("force-outcome"), forced);
    // Fetched after the scene has come, because the manager belongs to it, and used until the end
    // of this function while the scene stays open.
    QObject *round = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return round->property("gamestart").toBool(); }, 8000), "betting open");
    app.settle(7000); // the round decided by the jump has run its course
    for (const QString &tap : t.taps) {
        app.tap(tap);
        app.settle(150);
    }
    shots.take(app, t.scene, 5000);
    roundClock(server, t.game, QStringLiteral("last"));
    // Both conditions are needed: betting must have closed and the game's own sign of a reveal
    // must show. The delays for the next pictures count from here.
    shots.expect(app.waitFor([&] { return !round->property("gamestart").toBool() && t.revealed(round); }, shotPatience),
        "reveal");
    // The watch starts before the reveal's picture, whose settling can take seconds (6000 ms for
    // roulette), so a toast that comes meanwhile is still caught. Its lambda refers to locals,
    // which is sound because taken() removes the watch before this function returns.
    const auto result = shots.takeWhen(
        app, t.scene + QStringLiteral("-result"), [&] { return round->property("toastShown").toBool(); }, t.resultMs);
    shots.take(app, t.scene + QStringLiteral("-reveal"), t.revealMs);
    shots.expect(shots.taken(app, result), "result");
}

QString chip(const char *value)
{
    return QStringLiteral("Chip ") + QLatin1String(value);
}

} // namespace

void wheelShots(UiDriver &app, DevServer &server, Shots &shots)
{
    tableShots(app, server, shots,
        {QStringLiteral("Head&Tail"), QStringLiteral("head_tail"),
            QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")}},
            {chip("100"), QStringLiteral("TAIL"), chip("50"), QStringLiteral("HEAD"), QStringLiteral("TAIL")},
            [](QObject *r) { return r->property("flipping").toBool(); }, 600, 300});
    tableShots(app, server, shots,
        {QStringLiteral("New7UPDown"), QStringLiteral("seven_up_down"),
            QJsonObject{
                {QStringLiteral("winning"), QStringLiteral("2")}, {QStringLiteral("total"), QStringLiteral("7")}},
            {chip("100"), QStringLiteral("7"), chip("50"), QStringLiteral("2 - 6"), QStringLiteral("8 - 12")},
            [](QObject *r) { return r->property("stopBanner").toBool(); }, 4300, 2300});
    // The forced dice hold three 4s among six, matching the winning "4". The reveal counts as
    // under way when landed reaches 6, one for each die.
    tableShots(app, server, shots,
        {QStringLiteral("JhundiMunda"), QStringLiteral("jhandi_munda"),
            QJsonObject{{QStringLiteral("winning"), QStringLiteral("4")},
                {QStringLiteral("cards"),
                    QJsonArray{QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6"),
                        QStringLiteral("2"), QStringLiteral("4")}}},
            {chip("100"), QStringLiteral("CLUB"), chip("50"), QStringLiteral("HEART"), QStringLiteral("FLAG")},
            [](QObject *r) { return r->property("landed").toInt() == 6; }, 400, 300});
    // Shared by the two roulettes that run a light: an index of 0 or more marks the reveal.
    const auto lightOn = [](QObject *r) { return r->property("light").toInt() >= 0; };
    tableShots(app, server, shots,
        {QStringLiteral("Animal Roullete"), QStringLiteral("animal_roulette"),
            QJsonObject{{QStringLiteral("winning"), QStringLiteral("8")}},
            {chip("100"), QStringLiteral("LION"), chip("50"), QStringLiteral("TIGER"), QStringLiteral("WHALE")},
            lightOn, 5600, 0});
    tableShots(app, server, shots,
        {QStringLiteral("CarRoullete"), QStringLiteral("car_roulette"),
            QJsonObject{{QStringLiteral("winning"), QStringLiteral("3")}},
            {chip("100"), QStringLiteral("Audi"), chip("50"), QStringLiteral("Ferrari"), QStringLiteral("BMW")},
            lightOn, 1500, 600});
    tableShots(app, server, shots,
        {QStringLiteral("EuropeanRoulette_mobile"), QStringLiteral("roulette"),
            QJsonObject{{QStringLiteral("winning"), QStringLiteral("17")}},
            {chip("50"), QStringLiteral("17"), QStringLiteral("14to18"), chip("100"), QStringLiteral("red"),
                QStringLiteral("1and4"), QStringLiteral("2nd 12")},
            [](QObject *r) { return r->property("spinning").toBool(); }, 6000, 300});
    // The panels need roulette's scene, which is open here when there was no filter or when the
    // filter named it; with another filter its row was skipped.
    if (!shots.only.isEmpty() && shots.only != QLatin1String("EuropeanRoulette_mobile"))
        return;
    // Roulette's panels over the table.
    app.tap(QStringLiteral("Results history"));
    shots.take(app, QStringLiteral("EuropeanRoulette_mobile-history"), 500);
    app.tap(QStringLiteral("Close"));
    // Called by name through the meta-object, since the manager is known here just as a QObject.
    // The prompt it opens is closed below with "Back to game".
    QMetaObject::invokeMethod(app.client().scenes().manager(), "exit");
    shots.take(app, QStringLiteral("EuropeanRoulette_mobile-exit"), 500);
    app.tap(QStringLiteral("Back to game"));
}
