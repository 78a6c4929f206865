// A hostile operator through the real app: a message of megabytes and
// pictures of many megapixels leave the screens answering and the memory
// within a bound, measured as the resident set before and after.
#include "Resident.h"
#include "TestPictures.h"
#include "TextBound.h"
#include "UiDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

// AddressSanitizer keeps freed memory aside, up to 256 MiB, to catch a use
// after free; what a flood frees would hide any bound.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace {

// Growth in MiB a bounded client stays under, with room for a loaded machine.
constexpr double Margin = 96;

void record(const char *what, double value)
{
    ::testing::Test::RecordProperty(what, QString::number(value, 'f', 1).toStdString());
    std::printf("%s: %.1f\n", what, value);
}

// The longest the event loop went unturned while it runs: a tap waits that long.
class StallWatch
{
public:
    StallWatch()
    {
        m_since.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_tick.start(20);
    }
    qint64 longestMs() { return std::max(m_longest, m_since.elapsed()); }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

void arm(DevServer &server, const QString &path, const QString &kind, int count = 1)
{
    server.control(QStringLiteral("fault"),
        QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("kind"), kind}, {QStringLiteral("count"), count}});
}

// The avatars the server has been asked for so far.
int avatarDownloads(DevServer &server)
{
    int count = 0;
    for (const DevServer::Request &request : server.requests())
        count += request.path.startsWith(QLatin1String("/data/post/avatar_"));
    return count;
}

// The start-up, run again: its settings call fetches every avatar it lacks,
// from the cache or else from the server, and it goes on to the home.
bool startAgain(UiDriver &app, DevServer &server, int avatars)
{
    const int asked = avatarDownloads(server);
    app.client().scenes().open(QStringLiteral("Loading_Scene"));
    const bool fetched = app.waitFor([&] { return avatarDownloads(server) >= asked + avatars; }, 60000);
    const bool home = app.waitForScene(QStringLiteral("DODAvudEduz"), 30000);
    app.settle(1000);
    return fetched && home;
}

} // namespace

// A payment order answered {"code":200,"message":"aaa…"} with 15 MiB of text:
// the toast shows its first few lines, and the screen answers the next tap.
TEST(HostileJourney, AMessageOfMegabytesIsToastedCutAndTheScreenAnswers)
{
    DevServer server;
    RecordingDevice device;
    UiDriver app(server, onDevice(device));
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("Add Cash")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.tap(QStringLiteral("Plan 500")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Automatic")));
    arm(server, QStringLiteral("/api/Plan/Place_Order_Quistel"), QStringLiteral("longtext"));
    const Toasts &toasts = app.client().services().toasts;

    const double before = residentMiB();
    StallWatch watch;
    ASSERT_TRUE(app.tap(QStringLiteral("Automatic")));
    ASSERT_TRUE(app.waitFor([&] { return toasts.shown(); }, 60000));
    const QString cut = QString(textbound::Line - 1, QLatin1Char('a')) + QChar(0x2026);
    EXPECT_EQ(toasts.text(), cut);
    EXPECT_TRUE(app.waitForControl(cut, 1000)) << "the toast is not on the screen";
    const qint64 stood = watch.longestMs();
    record("longest_stall_ms", double(stood));
    EXPECT_LT(stood, 1000) << "the screen stood still";
    const double grown = residentMiB() - before;
    record("resident_growth_mib", grown);
    EXPECT_LT(grown, Margin);

    // The next tap is served at once.
    QElapsedTimer served;
    served.start();
    ASSERT_TRUE(app.tap(QStringLiteral("Close payment methods")));
    EXPECT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Automatic")); }, 1000));
    EXPECT_LT(served.elapsed(), 1000);
    EXPECT_TRUE(device.calls.filter(QStringLiteral("open:")).isEmpty());
}

// Every avatar answered with one 5600×5600 PNG of 130 KB: none is decoded,
// held or cached, and the avatar picker shows its silhouettes. Avatars an
// earlier launch cached that large are refused as they are read back.
TEST(HostileJourney, PicturesOfManyMegapixelsAreNeitherHeldNorCached)
{
    DevServer server;
    UiDriver app(server, UiDriver::Options{QString(), QStringLiteral("Login_Register")});
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    const Pictures &pictures = app.client().services().pictures;
    const QDir cache(app.dataDir() + QStringLiteral("/CustomResources"));
    const auto nonePassed = [&] {
        for (const QImage &picture : pictures.avatars) {
            if (!picture.isNull())
                return false;
        }
        return true;
    };
    // Signing in cached the profile picture, one of the avatars: start afresh.
    QDir(cache).removeRecursively();
    arm(server, QStringLiteral("data/post/*"), QStringLiteral("hugepicture"), 1000);

    double before = residentMiB();
    ASSERT_TRUE(startAgain(app, server, 12));
    double grown = residentMiB() - before;
    record("resident_growth_from_server_mib", grown);
    EXPECT_LT(grown, Margin);
    EXPECT_EQ(pictures.avatarname.size(), 12);
    EXPECT_TRUE(nonePassed());
    EXPECT_TRUE(cache.entryList({QStringLiteral("avatar_*")}, QDir::Files).isEmpty());

    const QByteArray huge = flatPng(5600, QColor(200, 60, 40));
    cache.mkpath(QStringLiteral("."));
    for (const QString &name : pictures.avatarname) {
        QFile file(cache.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(huge) == huge.size());
    }
    before = residentMiB();
    EXPECT_TRUE(startAgain(app, server, 12)) << "the cached pictures were taken as they are";
    grown = residentMiB() - before;
    record("resident_growth_from_cache_mib", grown);
    EXPECT_LT(grown, Margin);
    EXPECT_TRUE(nonePassed());

    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("Profile")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Edit Profile")));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Please wait")); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Edit Profile")));
    ASSERT_TRUE(app.tap(QStringLiteral("Choose Avatar")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Avatar avatar_1.png")));
    app.settle(1000);
    EXPECT_TRUE(nonePassed());
    EXPECT_LT(residentMiB() - before, Margin);
}
