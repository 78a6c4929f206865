#include "Modes.h"
#include "Probes.h"
#include "Rig.h"

namespace {

// One round played to its end: the server decides it, the table runs its end,
// the next one opens.
bool playRound(UiDriver &app, DevServer &server)
{
    if (!app.waitFor([&] { return rig::round(app) && rig::round(app)->betOpen(); }, 20000))
        return false;
    rig::jumpRound(server, QStringLiteral("decided"));
    app.waitFor([&] { return !rig::round(app)->betOpen(); }, 5000);
    app.settle(900);
    rig::jumpRound(server, QStringLiteral("next"));
    return true;
}

} // namespace

// Rounds and scene changes in alternation: a table opened, two rounds played
// on it, the home again. The resident memory after a tenth of the work is
// the base the rest is held against.
int soak(int rounds, int changes)
{
    DevServer server;
    UiDriver app(server);
    if (!rig::home(app, server)) {
        probes::say(QStringLiteral("error sign-in"));
        return 1;
    }
    const int steps = std::max(changes / 2, 1);
    const int perStep = std::max(rounds / steps, 1);
    const int base = std::max(steps / 10, 1);
    qint64 early = 0;
    for (int step = 1; step <= steps; ++step) {
        app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
        for (int i = 0; i < perStep; ++i) {
            if (!playRound(app, server)) {
                probes::say(QStringLiteral("error round %1").arg(step));
                return 1;
            }
        }
        app.client().scenes().open(QStringLiteral("DODAvudEduz"));
        app.waitForScene(QStringLiteral("DODAvudEduz"));
        app.settle(300);
        if (step == base)
            early = probes::residentKiB();
    }
    const qint64 late = probes::residentKiB();
    probes::say(QStringLiteral("early_kib %1").arg(early));
    probes::say(QStringLiteral("late_kib %1").arg(late));
    return 0;
}
