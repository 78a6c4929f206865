// Closing the window ends the real program cleanly wherever the player is.
// The program runs from its own entry point to its end, under an X server of
// its own with the desktop's devices, for a player signed in beforehand; the
// window system asks its window to close, as a window manager does, and on
// every scene also destroys it outright, as `xdotool windowclose` does. On
// every scene, and on every panel over the home, it must exit with 0, without
// a sanitizer's report, and leave a store that reads back whole.
//
// CARDROOM_CLOSE_SHARD ("2/8") runs every eighth visit from the third, so
// that processes share the tour; unset, one runs it all.
#include "Tour.h"
#include "UiDriver.h"
#include "VirtualDisplay.h"
#include "WindowClose.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#ifndef CARDROOM_CLOSE_TARGET
#error "CARDROOM_CLOSE_TARGET must name the program to close"
#endif

namespace {

struct Visit
{
    QString scene, panel;
    bool destroy = false; // the window destroyed from outside, not asked to close
};

QList<Visit> shardOf(const QList<Visit> &visits)
{
    const QStringList shard = qEnvironmentVariable("CARDROOM_CLOSE_SHARD", QStringLiteral("0/1")).split(u'/');
    const int index = shard.value(0).toInt();
    const int count = std::max(1, shard.value(1).toInt());
    QList<Visit> out;
    for (qsizetype i = index; i < visits.size(); i += count)
        out << visits[i];
    return out;
}

// The program on one visit, its output and error merged.
class Program
{
public:
    Program(const Visit &visit, const QString &display, const QString &config, const QString &data)
    {
        QStringList arguments{QStringLiteral("--scene"), visit.scene};
        if (!visit.panel.isEmpty())
            arguments << QStringLiteral("--panel") << visit.panel;
        arguments << QStringLiteral("--config") << config << QStringLiteral("--data-dir") << data;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The GL driver is unloaded when the display closes, and what it kept
        // then looks leaked; leaks are the in-process tours' to find. An abort
        // is reported with where it came from.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            asan + (asan.isEmpty() ? QString() : QStringLiteral(":"))
                + QStringLiteral("detect_leaks=0:handle_abort=1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(CARDROOM_CLOSE_TARGET), arguments);
        m_process.waitForStarted(10000);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    QString output()
    {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        return m_output;
    }
    // Reads on until the output holds line or ms pass.
    bool waitForLine(const QString &line, int ms)
    {
        const QDeadlineTimer deadline(ms);
        while (!output().contains(line)) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return true;
    }
    bool waitForEnd(int ms)
    {
        const bool ended = m_process.waitForFinished(ms);
        output();
        return ended;
    }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    int exitCode() const { return m_process.exitCode(); }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace

TEST(RealClose, ClosingTheWindowOnEverySceneAndPanelEndsTheProgramCleanly)
{
    QTemporaryDir work;
    // No secret store answers here, so that the session is kept in the
    // owner-only file that the program reads back, and none is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
        QFile::encodeName(QStringLiteral("unix:path=") + work.filePath(QStringLiteral("no-bus"))));
    const QString data = work.filePath(QStringLiteral("data"));
    const QString config = work.filePath(QStringLiteral("config.json"));
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    ASSERT_TRUE(server.running());
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(server.settingsJson());
    }

    QString id;
    QList<Visit> visits;
    {
        UiDriver::Options options;
        options.dataDir = data;
        UiDriver app(server, options);
        ASSERT_TRUE(app.signIn(server));
        app.clearHome();
        id = app.client().config().GetId();
        for (const QString &scene : tourScenes(app))
            visits << Visit{scene, {}};
        for (const QString &scene : tourScenes(app))
            visits << Visit{scene, {}, true};
        QStringList panels = app.client().services().panels.names();
        panels.sort();
        for (const QString &panel : std::as_const(panels))
            visits << Visit{QStringLiteral("DODAvudEduz"), panel};
    }
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("session.secret"))));

    VirtualDisplay display;
    ASSERT_TRUE(display.running());
    static const QRegularExpression sanitizer(QStringLiteral("Sanitizer|runtime error:"));
    const QList<Visit> mine = shardOf(visits);
    EXPECT_FALSE(mine.isEmpty());
    for (const Visit &visit : mine) {
        SCOPED_TRACE(qPrintable(
            visit.scene + QLatin1Char(' ') + visit.panel + (visit.destroy ? QStringLiteral(" destroyed") : QString())));
        Program program(visit, display.name(), config, data);
        const bool shown = program.waitForLine(QStringLiteral("cardroom.scenes: scene ") + visit.scene, 30000)
            && program.waitForLine(QStringLiteral("close-target: drawn"), 30000);
        ASSERT_TRUE(shown) << qPrintable(program.output());
        // The session read back: a signed-in player is never sent to sign in.
        EXPECT_FALSE(program.output().contains(QStringLiteral("scene Login_Register")));
        // Right after the first frame, while the screen still draws: the
        // frame begun on a window that has just gone must not crash.
        if (visit.destroy)
            EXPECT_EQ(destroyWindowsOf(display.name(), program.pid()), 1);
        else
            EXPECT_EQ(closeWindowsOf(display.name(), program.pid()), 1);
        const bool ended = program.waitForEnd(60000);
        ASSERT_TRUE(ended) << "still running after the close\n" << qPrintable(program.output());
        EXPECT_FALSE(program.crashed()) << qPrintable(program.output());
        EXPECT_EQ(program.exitCode(), 0) << qPrintable(program.output());
        EXPECT_FALSE(program.output().contains(sanitizer)) << qPrintable(program.output());
        EXPECT_FALSE(program.output().contains(QStringLiteral("close-target: static teardown")));
        expectWholeStore(data, id);
    }
}
