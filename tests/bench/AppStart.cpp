/*
 * Loads the settings, starts a client and runs the event loop until the first frame is swapped,
 * then reports it and quits. Unreadable settings return 2 and a failed start returns 1, both
 * before the loop runs.
 */
#include "Client.h"
#include "Modes.h"
#include "Probes.h"
#include "Settings.h"

#include <QGuiApplication>
#include <QTimer>

// The app as the program starts it, up to its first frame.
int appStart(const QString &config, const QString &dataDir)
{
    QString error;
    const auto settings = Settings::load(config, &error);
    if (!settings) {
        probes::say(QStringLiteral("error %1").arg(error));
        return 2;
    }
    Client::Options options;
    options.settings = *settings;
    options.dataDir = dataDir;
    Client client(options);
    if (!client.start())
        return 1;
    // With the client as context the slot runs on its thread, although frameSwapped may be emitted
    // on the render thread.
    QObject::connect(
        client.window(), &QQuickWindow::frameSwapped, &client,
        [] {
            probes::say(QStringLiteral("frame"));
            QTimer::singleShot(0, qApp, &QGuiApplication::quit);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
