// Every scene, handled roughly: taps at random on what is shown while calls
// are held back, pauses and resumes, leaving at a random moment, and the
// game sockets cut under it. Nothing crashes or warns, a cut game connects
// again or lets the player leave, the balance stays the server's and no call
// that moved money came twice. CARDROOM_FAULT_SEEDS replays other seeds,
// CARDROOM_CHAOS_STEPS handles each scene for longer.
#include "MoneyText.h"
#include "Tour.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Controls a random player may tap: not the sign-out, nor the pages that open
// the web view.
bool tappable(const QString &name)
{
    static const QRegularExpression spared(
        QStringLiteral("logout|log out|privacy|terms|contact|about|policy|refund|support"),
        QRegularExpression::CaseInsensitiveOption);
    return !name.isEmpty() && !spared.match(name).hasMatch();
}

// The middle of a control, in the window.
QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The deepest shown item under point, the one a finger there would touch.
const QQuickItem *topmostAt(const QQuickItem *item, QPointF point)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() > b->z(); });
    for (const QQuickItem *child : std::as_const(children)) {
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        const QPointF inside = child->mapFromScene(point);
        if (child->clip() && !child->contains(inside))
            continue;
        if (const QQuickItem *found = topmostAt(child, point))
            return found;
    }
    return item->contains(item->mapFromScene(point)) ? item : nullptr;
}

// Within the window and not covered by anything else, as a finger can reach it.
bool onScreen(UiDriver &app, const QString &name)
{
    const QQuickItem *item = app.find(name);
    if (!item || !QRectF(0, 0, app.window()->width(), app.window()->height()).contains(centreOf(item)))
        return false;
    for (const QQuickItem *at = topmostAt(app.window()->contentItem(), centreOf(item)); at; at = at->parentItem())
        if (at == item)
            return true;
    return false;
}

// The namespaces the client is connected to, but for those it keeps open
// outside the game (the ludo rooms stay joined from the home).
QStringList connected(DevServer &server, const QStringList &besides = {})
{
    QStringList out;
    const QJsonObject sockets = server.control(QStringLiteral("sockets")).toObject();
    for (auto it = sockets.begin(); it != sockets.end(); ++it)
        if (it.value().toInt() > 0 && !besides.contains(it.key()))
            out << it.key();
    return out;
}

bool connectedAgain(DevServer &server, const QStringList &before)
{
    const QStringList now = connected(server);
    return std::all_of(before.begin(), before.end(), [&](const QString &name) { return now.contains(name); });
}

void holdCalls(DevServer &server, int ms, int count)
{
    server.control(QStringLiteral("fault"),
        QJsonObject{{QStringLiteral("path"), QStringLiteral("*")}, {QStringLiteral("kind"), QStringLiteral("delay")},
            {QStringLiteral("ms"), ms}, {QStringLiteral("count"), count}});
}

void expectTheServersBalance(DevServer &server, UiDriver &app)
{
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    const QString id = app.client().config().GetId();
    const QString ledger =
        server.control(QStringLiteral("ledger?user_id=") + id).toObject().value(QStringLiteral("wallet")).toString();
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Balance ") + money::FormatNumber(ledger), 10000))
        << qPrintable(ledger);
    // A call sent again by the client comes at once; two taps are at least 50 ms apart.
    const QJsonArray doubles = server.control(QStringLiteral("doubles?ms=30")).toArray();
    for (const QJsonValue &again : doubles)
        ADD_FAILURE() << "posted twice: " << qPrintable(again.toObject().value(QStringLiteral("path")).toString());
}

} // namespace

TEST(ChaosTour, RandomTapsPausesLeavingAndCutSocketsInEveryScene)
{
    const int steps = qEnvironmentVariableIntValue("CARDROOM_CHAOS_STEPS") > 0
        ? qEnvironmentVariableIntValue("CARDROOM_CHAOS_STEPS")
        : 6;
    for (const int seed : tourSeeds()) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
        RecordingDevice device;
        UiDriver::Options options;
        options.device = &device;
        UiDriver app(server, options);
        ASSERT_TRUE(app.signIn(server));
        app.clearHome();
        for (const QString &name : tourScenes(app)) {
            SCOPED_TRACE(qPrintable(name));
            const QStringList home = connected(server);
            app.client().scenes().open(name);
            app.settle(pick(100, 900));
            for (int step = 0; step < steps; ++step) {
                switch (pick(0, 5)) {
                case 0: holdCalls(server, pick(200, 1500), pick(1, 4)); break;
                case 1:
                    app.client().scenes().pauseAll();
                    app.settle(pick(50, 600));
                    app.client().scenes().resumeAll();
                    break;
                default: {
                    QStringList names = app.visibleNames();
                    names.removeIf([&](const QString &each) { return !tappable(each) || !onScreen(app, each); });
                    // Tapped where it is shown, without scrolling anything first.
                    if (!names.isEmpty())
                        app.tapAt(centreOf(app.find(names.at(pick(0, int(names.size()) - 1)))));
                }
                }
                app.settle(pick(50, 500));
            }
            // The game's link goes away under it: a lost network connects
            // again; a server that sends the player away leaves the way home.
            // Only while the game is still shown: a table left a moment ago may
            // still be saying goodbye on its link, and need not come back.
            const QStringList before = connected(server, home);
            if (!before.isEmpty() && app.scene() != QLatin1String("DODAvudEduz")) {
                const QString scene = app.scene();
                const bool lost = pick(0, 1) == 1;
                server.control(QStringLiteral("socket-fault"),
                    QJsonObject{{QStringLiteral("namespace"), QStringLiteral("*")},
                        {QStringLiteral("kind"), lost ? QStringLiteral("drop") : QStringLiteral("cut")}});
                if (lost)
                    EXPECT_TRUE(
                        app.waitFor([&] { return app.scene() != scene || connectedAgain(server, before); }, 15000))
                        << qPrintable(before.join(u' '));
                else
                    app.settle(pick(100, 1500));
            }
            app.client().scenes().open(QStringLiteral("DODAvudEduz"));
            ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"))) << qPrintable(app.scene());
            ASSERT_TRUE(money::IsAmount(app.client().config().GetWallet()));
        }
        app.settle(2000); // held calls come in
        expectTheServersBalance(server, app);
    }
}

// A server that restarts in the middle of a game forgets the session: the
// game goes on, or the player is sent to sign in again, or can leave.
TEST(ChaosTour, AServerRestartInTheMiddleOfEachKindOfGame)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    RecordingDevice device;
    UiDriver::Options options;
    options.device = &device;
    UiDriver app(server, options);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    // One scene of each kind: a card round, a wheel, the colour rounds, the
    // crash round, point and pool rummy, teen patti, poker and ludo.
    QStringList kinds = {QStringLiteral("/ander_bahar"), QStringLiteral("/roulette"),
        QStringLiteral("/color_prediction"), QStringLiteral("/aviator"), QStringLiteral("/rummy"),
        QStringLiteral("/rummy_pool"), QStringLiteral("/teenpatti"), QStringLiteral("/poker"),
        QStringLiteral("/ludo_rooms")};
    QStringList withSockets;
    for (const QString &name : tourScenes(app)) {
        const QStringList home = connected(server);
        app.client().scenes().open(name);
        ASSERT_TRUE(app.waitForScene(name));
        if (app.waitFor(
                [&] {
                    const QStringList game = connected(server, home);
                    return std::any_of(game.begin(), game.end(), [&](const QString &n) { return kinds.contains(n); });
                },
                1500)) {
            withSockets << name;
            for (const QString &n : connected(server, home))
                kinds.removeAll(n);
        }
        app.client().scenes().open(QStringLiteral("DODAvudEduz"));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz"))) << qPrintable(name);
    }
    ASSERT_FALSE(withSockets.isEmpty());
    for (const QString &name : std::as_const(withSockets)) {
        SCOPED_TRACE(qPrintable(name));
        const QStringList home = connected(server);
        app.client().scenes().open(name);
        ASSERT_TRUE(app.waitFor([&] { return !connected(server, home).isEmpty(); }, 5000));
        app.settle(600);
        const QStringList before = connected(server, home);
        ASSERT_TRUE(server.restart());
        const auto settled = [&] {
            const QString at = app.scene();
            return at == QStringLiteral("Login_Register") || at == QStringLiteral("DODAvudEduz")
                || (at == name && connectedAgain(server, before));
        };
        if (!app.waitFor(settled, 20000)) {
            // The game waits for its server: the player can still leave.
            EXPECT_TRUE(app.tap(QStringLiteral("Back")) && app.waitFor([&] { return app.scene() != name; }))
                << qPrintable(app.visibleNames().join(u','));
        }
        // A new server, a new session: the home's refresh asks to sign in again.
        if (app.scene() != QStringLiteral("Login_Register"))
            app.client().scenes().open(QStringLiteral("DODAvudEduz"));
        ASSERT_TRUE(app.signIn(server)) << qPrintable(app.scene());
        app.clearHome();
    }
}
