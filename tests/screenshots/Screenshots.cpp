// Drives the real app through its scenes and panels against the development
// server and writes a PNG of each into a folder.
//
//   screenshots [folder] [part] [scene]
//
// With a part, only that part's pictures (signin, lobby, cards, prediction, rooms,
// wheels, tables, rummy, series, ludo, ludo-board, deposits); the wheels take a
// scene to picture alone. SHOTS_SIZE=WIDTHxHEIGHT sets the window of a
// landscape scene (1280x720 by default), the screen's size; the app turns it
// for portrait scenes.
#include "CardShots.h"
#include "DepositShots.h"
#include "LobbyShots.h"
#include "LudoBoardShots.h"
#include "LudoShots.h"
#include "PredictionShots.h"
#include "RummyShots.h"
#include "SeriesShots.h"
#include "Shots.h"
#include "TablesShots.h"
#include "TournamentShots.h"
#include "UiDriver.h"
#include "WheelShots.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>

namespace {

using Part = std::function<void(UiDriver &, DevServer &, Shots &)>;

void tables(UiDriver &app, DevServer &, Shots &shots)
{
    pokerShots(app, shots);
    teenPattiShots(app, shots);
}

void series(UiDriver &app, DevServer &server, Shots &shots)
{
    tournamentShots(app, server, shots);
    dealShots(app, server, shots);
    poolShots(app, server, shots);
}

// The parts in the order of a whole run.
const std::vector<std::pair<QString, Part>> &parts()
{
    static const std::vector<std::pair<QString, Part>> all{
        {QStringLiteral("lobby"), lobbyShots},
        {QStringLiteral("cards"), cardShots},
        {QStringLiteral("prediction"), predictionShots},
        {QStringLiteral("rooms"), roomShots},
        {QStringLiteral("wheels"), wheelShots},
        {QStringLiteral("tables"), tables},
        {QStringLiteral("rummy"), rummyShots},
        {QStringLiteral("series"), series},
        {QStringLiteral("ludo"), ludoMenuShots},
        {QStringLiteral("ludo-board"), ludoBoardShots},
    };
    return all;
}

QSize sizeFrom(const QByteArray &text)
{
    const QList<QByteArray> sides = text.split('x');
    const QSize size = sides.size() == 2 ? QSize(sides.at(0).toInt(), sides.at(1).toInt()) : QSize();
    return size.width() > 0 && size.height() > 0 ? size : QSize(1280, 720);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    Shots shots{QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots")), 0, {}};
    shots.folder.mkpath(QStringLiteral("."));
    shots.size = sizeFrom(qgetenv("SHOTS_SIZE"));
    const QString part = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3)
        shots.only = QString::fromLocal8Bit(argv[3]);

    DevServer server;
    if (!server.running()) {
        std::printf("screenshots: the development server did not start\n");
        return 1;
    }
    if (part.isEmpty() || part == QLatin1String("deposits"))
        depositShots(server, shots);
    if (part == QLatin1String("deposits"))
        return shots.failures == 0 ? 0 : 1;
    UiDriver app(server);
    // The landscape size from the start: a portrait scene turns the window it finds.
    app.window()->resize(shots.size);
    if (part.isEmpty() || part == QLatin1String("signin")) {
        signInShots(app, server, shots);
        if (!part.isEmpty())
            return shots.failures == 0 ? 0 : 1;
    } else {
        shots.expect(app.signIn(server), "sign-in");
        if (app.waitForControl(QStringLiteral("Collect"), 3000))
            closeAll(app); // the daily bonus
    }
    bool known = part.isEmpty();
    for (const auto &[name, take] : parts()) {
        if (part.isEmpty() || part == name) {
            take(app, server, shots);
            known = true;
        }
    }
    if (!known)
        std::printf("screenshots: no part named %s\n", qPrintable(part));
    return known && shots.failures == 0 ? 0 : 1;
}
