/*
 * Brings each card game to chosen moments of a round and pictures them. The server's round clock
 * is moved to a fresh round, the outcome is forced, bets are tapped, and the clock is moved on to
 * the reveal. The scene manager's properties then tell when the reveal or result can be seen.
 * Andar Bahar and Dragon vs Tiger have walks of their own, while the other three games share one.
 * The order matters: the outcome must be set after the fresh round begins and before its reveal.
 */
#include "CardShots.h"

#include <QJsonObject>

namespace {

// Callers use two targets: "next" to get a fresh round before betting, and "last" to bring on the
// reveal without waiting for the betting time to pass.
void moveClock(DevServer &server, const QString &game, const char *to)
{
    server.control(QStringLiteral("round-clock"),
        QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QLatin1String(to)}});
}

// Gives the name a chip's control is found by, so "100" becomes "Chip 100".
QString chip(const char *value)
{
    return QStringLiteral("Chip ") + QLatin1String(value);
}

// Opens a round's scene on a fresh round whose outcome is the one given, and
// waits until its betting opens.
QObject *openRound(
    UiDriver &app, DevServer &server, Shots &shots, const QString &scene, const QString &game, const QString &winning)
{
    app.client().scenes().open(scene);
    shots.expect(app.waitForScene(scene), qPrintable(scene));
    // The clock moves before the outcome is forced, so the outcome belongs to the round that is
    // about to take bets and not to the one found running.
    moveClock(server, game, "next");
    server.control(QStringLiteral("force-outcome"),
        QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("winning"), winning}});
    app.waitForControl(QStringLiteral("Place your bets"), 8000);
    // This is the manager of the scene open now. After another scene is opened it has to be
    // fetched again, as the local round below does.
    return app.client().scenes().manager();
}

// The order of the list counts, because a chip stays chosen until another is tapped. Chip 100,
// BAHAR, chip 50, ANDAR puts 100 on BAHAR and 50 on ANDAR.
void tapAll(UiDriver &app, const QStringList &taps)
{
    for (const QString &tap : taps)
        app.tap(tap);
}

void andarBahar(UiDriver &app, DevServer &server, Shots &shots)
{
    const QString scene = QStringLiteral("AndarBahar_NewSecene");
    QObject *round = openRound(app, server, shots, scene, QStringLiteral("andar_bahar"), QStringLiteral("1"));
    // As it opens: no chip chosen yet, the first one glowing.
    shots.take(app, scene + QStringLiteral("-open"), 600);
    tapAll(app, {chip("100"), QStringLiteral("BAHAR"), chip("50"), QStringLiteral("ANDAR")});
    shots.take(app, scene, 5000);
    moveClock(server, QStringLiteral("andar_bahar"), "last");
    // The list of dealt cards is empty during betting, so its first entry marks the start of the
    // reveal.
    shots.expect(
        app.waitFor([&] { return !round->property("dealt").toStringList().isEmpty(); }, shotPatience), "reveal");
    // The result picture is set up before the reveal picture, because the toast may appear while
    // that one is still waiting. Its outcome is collected afterwards through the returned handle.
    const auto result =
        shots.takeWhen(app, scene + QStringLiteral("-result"), [&] { return round->property("toastShown").toBool(); });
    shots.take(app, scene + QStringLiteral("-reveal"), 3600);
    shots.expect(shots.taken(app, result), "result");
    app.tap(QStringLiteral("Results history"));
    shots.take(app, scene + QStringLiteral("-history"));
    closeAll(app);
    app.tap(QStringLiteral("Add Cash"));
    shots.take(app, scene + QStringLiteral("-addcash"));
    closeAll(app);
    // The bets just placed, in the history panel over the table.
    app.client().services().panels.open(QStringLiteral("History"),
        {{QStringLiteral("activegamenames"), QStringList{QStringLiteral("Aviator"), QStringLiteral("andar_bahar")}}});
    // The panel was opened directly through the panel service, over the round's scene, so the
    // table stays visible behind the list.
    app.tap(QStringLiteral("Game history"));
    app.tap(QStringLiteral("Andar Bahar"));
    shots.take(app, scene + QStringLiteral("-wallet-history"), 1200);
    closeAll(app);
}

// Dragon vs Tiger: betting open, the two cards turned, the history; then the
// local round, played on the device.
void dragonTiger(UiDriver &app, DevServer &server, Shots &shots)
{
    QObject *dt =
        openRound(app, server, shots, QStringLiteral("DNT"), QStringLiteral("dragon_tiger"), QStringLiteral("0"));
    tapAll(app, {chip("100"), QStringLiteral("DRAGON"), chip("50"), QStringLiteral("TIE")});
    shots.take(app, QStringLiteral("DNT"), 5000);
    moveClock(server, QStringLiteral("dragon_tiger"), "last");
    // Areas count from 0, so the test is for zero or more; a negative value means that no winner
    // is blinking yet. Testing for more than zero would miss area 0.
    shots.expect(
        app.waitFor([&] { return dt->property("blinkArea").toInt() >= 0; }, shotPatience), "dragon tiger winner");
    const auto result =
        shots.takeWhen(app, QStringLiteral("DNT-result"), [&] { return dt->property("toastShown").toBool(); });
    shots.take(app, QStringLiteral("DNT-reveal"), 300);
    shots.expect(shots.taken(app, result), "dragon tiger result");
    app.tap(QStringLiteral("Results history"));
    shots.take(app, QStringLiteral("DNT-history"));

    app.client().scenes().open(QStringLiteral("DNTLocal"));
    shots.expect(app.waitForScene(QStringLiteral("DNTLocal")), "dragon tiger local");
    app.waitForControl(QStringLiteral("Place your bets"), 8000);
    // No clock is moved and no outcome forced for the local round, since it doesn't run on the
    // server. It reaches its reveal in its own time, hence the wait of up to 16 seconds further
    // down.
    tapAll(app, {chip("100"), QStringLiteral("TIGER")});
    shots.take(app, QStringLiteral("DNTLocal"), 5000);
    QObject *local = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return local->property("blinkArea").toInt() >= 0; }, 16000), "local reveal");
    shots.take(app, QStringLiteral("DNTLocal-reveal"), 600);
    closeAll(app);
}

// A card round whose view flags its open betting: chips on the table, then
// the reveal.
void cardRound(UiDriver &app, DevServer &server, Shots &shots, const QString &scene, const QString &game,
    const QJsonObject &outcome, const QStringList &taps)
{
    app.client().scenes().open(scene);
    shots.expect(app.waitForScene(scene), qPrintable(scene));
    moveClock(server, game, "next");
    // The outcome is copied so that the game's name can be added to it. It is passed as an object
    // because games differ in what they need: Red Black sets a winning rule besides the winner.
    QJsonObject forced = outcome;
    forced.insert(QStringLiteral("game"), game);
    server.control(QStringLiteral("force-outcome"), forced);
    QObject *round = app.client().scenes().manager();
    // These scenes are watched through the manager's own flag instead of the betting notice that
    // openRound() waits for.
    shots.expect(app.waitFor([&] { return round->property("gamestart").toBool(); }, 8000), "betting open");
    app.settle(6500); // the decided round's reveal has run its course
    tapAll(app, taps);
    shots.take(app, scene, 5000);
    moveClock(server, game, "last");
    // Face cards are listed once the reveal starts, so a list with entries is the sign that the
    // clock move has reached the client.
    shots.expect(app.waitFor([&] { return !round->property("faces").toStringList().isEmpty(); }, 10000), "reveal");
    shots.take(app, scene + QStringLiteral("-reveal"), 1100); // the winner lit
}

} // namespace

void cardShots(UiDriver &app, DevServer &server, Shots &shots)
{
    andarBahar(app, server, shots);
    dragonTiger(app, server, shots);
    // Chip 50 is still chosen for the last tap, so this lays 100 on BANKER, 50 on PLAYER PAIR and
    // 50 on TIE.
    cardRound(app, server, shots, QStringLiteral("Baccarat"), QStringLiteral("baccarat"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")}},
        {chip("100"), QStringLiteral("BANKER"), chip("50"), QStringLiteral("PLAYER PAIR"), QStringLiteral("TIE")});
    cardRound(app, server, shots, QStringLiteral("JackPotTeenPatti"), QStringLiteral("jackpot_teen_patti"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("2")}},
        {chip("100"), QStringLiteral("PAIR"), chip("10"), QStringLiteral("HIGH CARD")});
    cardRound(app, server, shots, QStringLiteral("RedBlack"), QStringLiteral("red_black"),
        QJsonObject{
            {QStringLiteral("winning"), QStringLiteral("1")}, {QStringLiteral("winning_rule"), QStringLiteral("2")}},
        {chip("100"), QStringLiteral("RED"), chip("50"), QStringLiteral("PAIR")});
}
