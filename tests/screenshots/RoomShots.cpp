/*
 * Plays one round in the 30-second colour room and pictures it from the betting to a bet's
 * details. The server is told to start a new round, which number wins and when to decide, while
 * the scene manager's properties tell when each stage has arrived. The round's period is
 * remembered while betting is open, because the history row is found by it at the end.
 */
#include "PredictionShots.h"

#include <QJsonObject>

namespace {

// The value goes out as text even when it is a number: room("winning", "5") gives game "color_30s"
// and winning "5".
QJsonObject room(const char *key, const char *value)
{
    return QJsonObject{
        {QStringLiteral("game"), QStringLiteral("color_30s")}, {QLatin1String(key), QLatin1String(value)}};
}

// Places one confirmed bet. The panel is taken to start at one unit, so Plus is tapped times - 1
// times: unit 10 with times 3 means two taps and a bet of 30, and times 1 means no tap.
void bet(UiDriver &app, const char *code, const char *unit, int times)
{
    app.tap(QStringLiteral("Bet ") + QLatin1String(code));
    app.settle(400);
    app.tap(QStringLiteral("Unit ") + QLatin1String(unit));
    for (int i = 1; i < times; ++i)
        app.tap(QStringLiteral("Plus"));
    app.tap(QStringLiteral("Confirm bet"));
    app.settle(400);
}

} // namespace

// The portrait rooms: bets with their sums, the bet panel, the last five
// seconds, the lit number, the result panel, the history tabs and a bet's
// details.
void roomShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.client().scenes().open(QStringLiteral("ColorVerticle"));
    shots.expect(app.waitForScene(QStringLiteral("ColorVerticle")), "colour rooms");
    QObject *game = app.client().scenes().manager();
    server.control(QStringLiteral("round-clock"), room("to", "next"));
    shots.expect(
        app.waitFor(
            [&] { return !game->property("period").toString().isEmpty() && game->property("betOpen").toBool(); },
            12000),
        "rooms betting");
    // The number 5 is among the bets placed below, so the round has a winning bet to show.
    server.control(QStringLiteral("force-outcome"), room("winning", "5"));
    // Copied now, since the property may have moved on to another round by the time the history is
    // opened.
    const QString period = game->property("period").toString();
    bet(app, "Big", "10", 3);
    bet(app, "5", "100", 1);
    bet(app, "Green", "10", 5);
    // This bet is opened step by step instead of through bet(), as the open panel is the picture.
    // Close then ends it without a confirmation.
    app.tap(QStringLiteral("Bet Red"));
    app.settle(400);
    app.tap(QStringLiteral("Unit 100"));
    app.tap(QStringLiteral("Plus"));
    shots.take(app, QStringLiteral("ColorVerticle-betpanel"), 500);
    app.tap(QStringLiteral("Close"));
    shots.take(app, QStringLiteral("ColorVerticle"), 800);
    // Compares the text exactly, so the poll has to meet the one second in which "4" is showing.
    // The 30-second limit covers a whole round.
    shots.expect(app.waitFor([&] { return game->property("seconds").toString() == QLatin1String("4"); }, 30000),
        "rooms countdown");
    shots.take(app, QStringLiteral("ColorVerticle-countdown"), 100);
    server.control(QStringLiteral("round-clock"), room("to", "decided"));
    shots.expect(app.waitFor([&] { return game->property("highlight").toInt() == 5; }, 8000), "rooms decided");
    shots.take(app, QStringLiteral("ColorVerticle-highlight"), 900);
    shots.expect(app.waitFor([&] { return !game->property("result").toMap().isEmpty(); }, 8000), "rooms result");
    shots.take(app, QStringLiteral("ColorVerticle-win"), 500);
    app.settle(3000);
    app.tap(QStringLiteral("Game History"));
    shots.take(app, QStringLiteral("ColorVerticle-gamehistory"), 900);
    app.tap(QStringLiteral("My History"));
    shots.take(app, QStringLiteral("ColorVerticle-mybets"), 900);
    // The control's name is made of the saved period and the row number, so row 0 is the first row
    // for this round.
    app.tap(QStringLiteral("Bet ") + period + QStringLiteral(" row 0"));
    shots.take(app, QStringLiteral("ColorVerticle-details"), 600);
    closeAll(app);
    app.tap(QStringLiteral("Back"));
    app.waitForScene(QStringLiteral("DODAvudEduz"));
}
