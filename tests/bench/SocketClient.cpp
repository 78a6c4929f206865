#include "Clock.h"
#include "Json.h"
#include "Modes.h"
#include "Probes.h"
#include "Random.h"
#include "RoundRecords.h"
#include "socketio/SocketManager.h"

#include <QGuiApplication>

// Receives `count` status events from the flood server and reads each into
// the round's status record, as a table does; prints the CPU time it took.
int socketClient(int port, int count)
{
    SystemClock clock;
    Random random(1);
    SocketManager manager(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), clock, random);
    SocketNamespace *space = manager.socket(QStringLiteral("/ander_bahar"));
    int received = 0;
    int rounds = 0;
    qint64 started = 0;
    QObject::connect(space, &SocketNamespace::connected, space, [&] {
        started = probes::processCpuMicros();
        space->emitEvent(QStringLiteral("go"), count);
    });
    space->onText(QStringLiteral("ander_bahar_status"), [&](const QByteArray &text) {
        const auto status = json::parse<RoundStatus>(text);
        if (status && !status->game_data.isEmpty())
            ++rounds;
        if (++received == count) {
            probes::say(QStringLiteral("parsed %1").arg(rounds));
            probes::say(QStringLiteral("cpu_us %1").arg(probes::processCpuMicros() - started));
            manager.close();
            QGuiApplication::quit();
        }
    });
    manager.open();
    return QGuiApplication::exec();
}
