/*
 * Lays chips on an open table, has the server decide the round and records the main-thread cost of
 * each frame until the table is empty. The order matters: the chips settle before recording
 * starts, and recording starts before the decision.
 */
#include "CoinTable.h"
#include "Modes.h"
#include "Probes.h"
#include "Rig.h"

#include <QRandomGenerator>

// An Andar Bahar table with 300 chips on it, from the decided round until the
// settlement has taken every chip off the table.
int settlingChips(int count)
{
    DevServer server;
    UiDriver app(server);
    if (!rig::home(app, server)) {
        probes::say(QStringLiteral("error sign-in"));
        return 1;
    }
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    if (!app.waitFor([&] { return rig::round(app) && rig::round(app)->betOpen(); }, 30000)) {
        probes::say(QStringLiteral("error no open round"));
        return 1;
    }
    rig::jumpRound(server, QStringLiteral("next"));
    app.waitFor([&] { return rig::round(app)->betOpen(); }, 10000);
    CoinTable *coins = rig::round(app)->coins();
    // The fixed seed puts the chips in the same places in every run, so that runs can be compared.
    QRandomGenerator chance(7);
    for (int i = 0; i < count; ++i)
        coins->add(
            i % 5, i % 2, QPointF(chance.generateDouble(), chance.generateDouble()), QStringLiteral("online"), false);
    app.settle(1500);
    probes::FrameTimes frames(*app.window());
    frames.start();
    rig::jumpRound(server, QStringLiteral("decided"));
    // With a count of 0 the table can be empty at once, so 2.5 s more are run to have frames to
    // read; the comma makes that branch true.
    const bool cleared =
        app.waitFor([&] { return coins->count() == 0; }, 20000) && (count > 0 || (app.settle(2500), true));
    frames.stop();
    probes::say(QStringLiteral("cleared %1").arg(cleared ? 1 : 0));
    probes::say(QStringLiteral("frames %1").arg(frames.micros().size()));
    probes::say(QStringLiteral("p50_ms %1 p90_ms %2 max_ms %3")
                    .arg(frames.percentileMs(50))
                    .arg(frames.percentileMs(90))
                    .arg(frames.percentileMs(100)));
    probes::say(QStringLiteral("p99_ms %1").arg(frames.percentileMs(99), 0, 'f', 3));
    return cleared ? 0 : 1;
}
