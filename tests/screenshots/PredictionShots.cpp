#include "PredictionShots.h"

#include <QJsonObject>

void predictionShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.client().scenes().open(QStringLiteral("aviator"));
    shots.expect(app.waitForScene(QStringLiteral("aviator")), "aviator");
    QObject *game = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return !game->property("countdown").toString().isEmpty(); }, 12000), "countdown");
    app.tap(QStringLiteral("Amount 100 slot 1"));
    app.tap(QStringLiteral("Bet 1"));
    shots.take(app, QStringLiteral("aviator-waiting"), 1200);

    server.control(
        QStringLiteral("crash-outcome"), QJsonObject{{QStringLiteral("time"), 3.2}, {QStringLiteral("sec"), 9}});
    server.control(QStringLiteral("crash-clock"), QJsonObject{{QStringLiteral("to"), QStringLiteral("takeoff")}});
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
