// The window turns with its scenes and stays on the screen: on a 1280×720
// X screen, bare or under a window manager with a panel along its foot, the
// colour rooms and the ludo menu turn the window upright inside the area the
// screen leaves to windows, frame and all, where a pointer reaches the bet
// panel's Confirm and the menu's last table; the home gets back the size the
// window had, a size set by hand included. Every measure is the X server's.
#include "UiDriver.h"
#include "XFrame.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

quint32 idOf(UiDriver &app)
{
    return quint32(app.window()->winId());
}

QString text(const QRect &rect)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// The middle of the control named name once two frames in a row have drawn
// it in the same place: a panel opening moves its controls.
std::optional<QPoint> restingMiddle(UiDriver &app, const QString &name)
{
    std::optional<QPoint> last;
    std::optional<QPoint> resting;
    const QObject watch;
    QObject::connect(
        app.window(), &QQuickWindow::frameSwapped, &watch,
        [&] {
            const QQuickItem *item = app.find(name);
            const std::optional<QPoint> now = item
                ? std::optional(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint())
                : std::nullopt;
            if (now && now == last)
                resting = now;
            last = now;
        },
        Qt::QueuedConnection);
    app.waitFor([&] {
        app.window()->update();
        return resting.has_value();
    });
    return resting;
}

// Taps name with the pointer where the screen shows its middle: false when
// the pointer cannot get there, off the screen or under something else.
bool tapOnScreen(UiDriver &app, const QString &name)
{
    const std::optional<QPoint> middle = restingMiddle(app, name);
    if (!middle)
        return false;
    const std::optional<QPoint> at = xframe::pointerAt(idOf(app), xframe::clientRect(idOf(app)).topLeft() + *middle);
    return at == middle && app.find(name)->isEnabled() && app.tapAt(*middle);
}

// Waits until the window is upright, or not, with its frame inside the
// area the screen leaves to windows.
void expectFitted(UiDriver &app, bool upright, const char *where)
{
    const QRect area = app.window()->screen()->availableGeometry();
    const auto fitted = [&] {
        const QSize size = xframe::clientRect(idOf(app)).size();
        return area.contains(xframe::outerRect(idOf(app))) && (size.height() > size.width()) == upright;
    };
    EXPECT_TRUE(app.waitFor(fitted, 5000))
        << where << ": the window " << qPrintable(text(xframe::clientRect(idOf(app)))) << " in its frame "
        << qPrintable(text(xframe::outerRect(idOf(app)))) << " on the area " << qPrintable(text(area));
}

void expectBack(UiDriver &app, const QRect &landscape, const char *where)
{
    EXPECT_TRUE(app.waitFor([&] { return xframe::clientRect(idOf(app)) == landscape; }, 5000))
        << where << ": the window is " << qPrintable(text(xframe::clientRect(idOf(app)))) << ", not "
        << qPrintable(text(landscape));
}

// The colour rooms and the ludo menu, each left for the home.
void turnThereAndBack(UiDriver &app, DevServer &server)
{
    const QRect landscape = xframe::clientRect(idOf(app));
    const auto bets = [&] { return server.socketPosts(QStringLiteral("/api/ColorPrediction/place_bet")); };
    const auto tables = [&] { return server.posts(QStringLiteral("/api/Ludo/get_table_ludo_kelvara")); };
    const qsizetype betsBefore = bets().size();
    const qsizetype tablesBefore = tables().size();

    app.client().scenes().open(QStringLiteral("ColorVerticle"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("ColorVerticle")));
    expectFitted(app, true, "colour rooms");
    QObject *rooms = app.client().scenes().manager();
    ASSERT_TRUE(app.waitFor(
        [&] { return rooms->property("betOpen").toBool() && !rooms->property("period").toString().isEmpty(); }, 12000));
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Bet 9")));
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Unit 10")));
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Confirm bet")));
    EXPECT_TRUE(app.waitFor([&] { return bets().size() == betsBefore + 1; }));
    EXPECT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Confirm bet")); }));
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    expectBack(app, landscape, "home after the colour rooms");

    app.clearHome();
    ASSERT_TRUE(app.tap(QStringLiteral("Ludo")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("MenuScene"), 15000));
    expectFitted(app, true, "ludo menu");
    // The fifth of the six tables is the last that the menu shows whole.
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Play table 1000")));
    EXPECT_TRUE(app.waitFor([&] {
        const auto taps = tables();
        return taps.size() == tablesBefore + 1
            && taps.last().contains(qMakePair(QStringLiteral("boot_value"), QStringLiteral("1000")));
    }));
    EXPECT_TRUE(tapOnScreen(app, QStringLiteral("Cancel")));
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    expectBack(app, landscape, "home after the ludo menu");
}

// A window manager of its own, with a panel 48 high along the screen's
// foot, stopped with this object.
class WindowManager
{
public:
    WindowManager()
    {
        QFile config(m_folder.filePath(QStringLiteral("jwmrc")));
        if (config.open(QIODevice::WriteOnly))
            config.write(R"(<?xml version="1.0"?>
<JWM><Tray x="0" y="-1" width="0" height="48" layout="horizontal" autohide="off"><Spacer/></Tray></JWM>
)");
        config.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("jwm"), {QStringLiteral("-f"), config.fileName()});
    }
    ~WindowManager()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    bool started() { return m_process.waitForStarted(5000); }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

} // namespace

TEST(PortraitWindow, OnABareScreenTheTurnedWindowFitsItAndTurnsBack)
{
    ASSERT_FALSE(xframe::windowManagerUp());
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    EXPECT_EQ(xframe::clientRect(idOf(app)), QRect(0, 0, 1280, 720));
    turnThereAndBack(app, server);
}

TEST(PortraitWindow, UnderAWindowManagerTheFrameFitsTheFreeAreaAndAHandSetSizeComesBack)
{
    WindowManager manager;
    ASSERT_TRUE(manager.started()) << "jwm, the window manager of this test, is not installed: run scripts/setup";
    const auto framed = [] {
        return xframe::windowManagerUp() && QGuiApplication::primaryScreen()->availableGeometry().height() == 672;
    };
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.waitFor(framed, 10000));
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(app.waitFor([&] { return xframe::outerRect(idOf(app)) != xframe::clientRect(idOf(app)); }));
    turnThereAndBack(app, server);

    // Sized and moved by hand, then turned.
    app.window()->setGeometry(QRect(150, 100, 1000, 500));
    EXPECT_TRUE(app.waitFor([&] { return xframe::clientRect(idOf(app)).size() == QSize(1000, 500); }));
    turnThereAndBack(app, server);
}
