/*
 * Plays one round of the colour wheel and one flight of the crash game, steering the server's
 * clock and outcome so that each picture shows a known state. Both halves work alike: open the
 * scene, take its manager, wait on the manager's properties, then bet and move the clock on.
 * Outcomes are set before the clock is moved to the point where they count.
 */
#include "PredictionShots.h"

#include <QJsonObject>

namespace {

// The wheel: bets on a number and a colour, the spin onto red, the coins
// flying back and the results panel.
void wheelShots(UiDriver &app, DevServer &server, Shots &shots)
{
    // Builds a control message for the wheel with one more field: wheel("to", "next") gives game
    // "color_wheel" and to "next".
    const auto wheel = [](const char *key, const QJsonValue &value) {
        return QJsonObject{{QStringLiteral("game"), QStringLiteral("color_wheel")}, {QLatin1String(key), value}};
    };
    app.client().scenes().open(QStringLiteral("Color_Prediction"));
    shots.expect(app.waitForScene(QStringLiteral("Color_Prediction")), "colour wheel");
    QObject *game = app.client().scenes().manager();
    server.control(QStringLiteral("round-clock"), wheel("to", QStringLiteral("next")));
    shots.expect(app.waitFor([&] { return game->property("betOpen").toBool(); }, 12000), "wheel betting");
    // The same 12 is waited for in wheelWinning after the decision, so the two must change
    // together.
    server.control(QStringLiteral("force-outcome"), wheel("winning", QStringLiteral("12")));
    // A chip holds for the spots after it until the next chip: 100 goes on 5 and twice on RED, 500
    // on 3, and 50 on GREEN and 0.
    for (const char *tap : {"Chip 100", "5", "RED", "RED", "Chip 500", "3", "Chip 50", "GREEN", "0"})
        app.tap(QLatin1String(tap));
    shots.take(app, QStringLiteral("Color_Prediction"), 1500);
    server.control(QStringLiteral("round-clock"), wheel("to", QStringLiteral("decided")));
    shots.expect(app.waitFor([&] { return game->property("wheelWinning").toInt() == 12; }, 8000), "wheel decided");
    // The spin and the payout are caught by time alone, one after the other, so a longer first
    // delay also makes the second picture later.
    shots.take(app, QStringLiteral("Color_Prediction-spin"), 2100);
    shots.take(app, QStringLiteral("Color_Prediction-payout"), 2300);
    app.settle(2500);
    app.tap(QStringLiteral("Results history"));
    shots.take(app, QStringLiteral("Color_Prediction-history"));
    app.tap(QStringLiteral("Close"));
    app.settle(500);
    app.tap(QStringLiteral("Back"));
    app.waitForScene(QStringLiteral("DODAvudEduz"));
}

} // namespace

void predictionShots(UiDriver &app, DevServer &server, Shots &shots)
{
    wheelShots(app, server, shots);
    app.client().scenes().open(QStringLiteral("aviator"));
    shots.expect(app.waitForScene(QStringLiteral("aviator")), "aviator");
    // Fetched again after the scene change, because the wheel's manager belongs to the scene that
    // was left.
    QObject *game = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return !game->property("countdown").toString().isEmpty(); }, 12000), "countdown");
    app.tap(QStringLiteral("Amount 100 slot 1"));
    app.tap(QStringLiteral("Bet 1"));
    shots.take(app, QStringLiteral("aviator-waiting"), 1200);

    // Sent ahead of the takeoff, so that the coming flight already has its outcome.
    server.control(
        QStringLiteral("crash-outcome"), QJsonObject{{QStringLiteral("time"), 3.2}, {QStringLiteral("sec"), 9}});
    server.control(QStringLiteral("crash-clock"), QJsonObject{{QStringLiteral("to"), QStringLiteral("takeoff")}});
    // The cash-out control shows that the first bet is flying. Only then is the second one tapped,
    // which leaves it waiting while the first is in the air.
    app.waitForControl(QStringLiteral("Cash out 1"));
    app.tap(QStringLiteral("Bet 2")); // for the next flight
    shots.take(app, QStringLiteral("aviator"), 4000);
    app.tap(QStringLiteral("Cash out 1"));
    shots.take(app, QStringLiteral("aviator-cashout"), 350);
    shots.expect(app.waitFor([&] { return game->property("phase").toInt() == 2; }, 10000), "crash");
    shots.take(app, QStringLiteral("aviator-crash"), 500);
    app.settle(2500);
    app.tap(QStringLiteral("My Bets"));
    shots.take(app, QStringLiteral("aviator-mybets"), 800);
    app.tap(QStringLiteral("Back"));
    app.waitForScene(QStringLiteral("DODAvudEduz"));
}
