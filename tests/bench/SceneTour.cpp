#include "Modes.h"
#include "Probes.h"
#include "UiDriver.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// From the open call to the first frame that shows the scene, in ms.
qint64 openAndTime(UiDriver &app, const QString &name)
{
    QQuickWindow *window = app.window();
    QElapsedTimer timer;
    bool opened = false;
    qint64 shown = -1;
    const auto onOpened = QObject::connect(&app.client().scenes(), &Navigator::opened, window, [&] { opened = true; });
    const auto onFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (opened && shown < 0)
            shown = timer.elapsed();
    });
    timer.start();
    app.client().scenes().open(name);
    app.waitFor([&] { return shown >= 0; }, 10000);
    QObject::disconnect(onOpened);
    QObject::disconnect(onFrame);
    return shown;
}

} // namespace

// Every scene in turn from the home, each left to load for a while; the web
// page popup is not opened.
int sceneTour()
{
    DevServer server;
    UiDriver app(server);
    if (!app.signIn(server)) {
        probes::say(QStringLiteral("error sign-in"));
        return 1;
    }
    app.clearHome();
    QStringList names = app.client().registry().names();
    names.sort();
    names.removeAll(QStringLiteral("Loading_Scene"));
    names.removeAll(QStringLiteral("Login_Register"));
    qint64 slowest = 0;
    QString slowestName;
    for (const QString &name : std::as_const(names)) {
        const qint64 ms = openAndTime(app, name);
        if (ms > slowest) {
            slowest = ms;
            slowestName = name;
        }
        // Left to load for a while, then its memory read.
        app.settle(1200);
        probes::say(QStringLiteral("scene %1 %2 ms %3 KiB")
                        .arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')))
                        .arg(ms)
                        .arg(probes::residentKiB()));
        openAndTime(app, QStringLiteral("DODAvudEduz"));
        app.settle(300);
    }
    probes::say(
        QStringLiteral("slowest_scene %1").arg(QString(slowestName).replace(QLatin1Char(' '), QLatin1Char('_'))));
    probes::say(QStringLiteral("scene_open_max_ms %1").arg(slowest));
    probes::say(QStringLiteral("peak_kib %1").arg(probes::peakResidentKiB()));
    return 0;
}
