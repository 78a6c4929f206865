// Closing the window ends the program cleanly wherever the player is: on
// every scene, and on every panel over the home, the window closes, the
// client goes as it does when the event loop ends, without a crash or a
// sanitizer's report, and the store it leaves reads back whole.
#include "Tour.h"
#include "UiDriver.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// As the player does: the window's close, then whatever the event loop still
// had to do, then the client goes.
void closeWindow(std::unique_ptr<UiDriver> &app)
{
    app->window()->close();
    EXPECT_FALSE(app->window()->isVisible());
    app->settle(100);
    app.reset();
}

} // namespace

TEST(CloseTour, ClosingTheWindowOnEverySceneAndPanelEndsCleanlyWithAWholeStore)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    RecordingDevice device;
    QTemporaryDir data;
    UiDriver::Options options;
    options.dataDir = data.path();
    options.device = &device;
    auto app = std::make_unique<UiDriver>(server, options);
    ASSERT_TRUE(app->signIn(server));
    app->clearHome();
    const QString id = app->client().config().GetId();
    const QStringList scenes = tourScenes(*app);
    QStringList panels = app->client().services().panels.names();
    panels.sort();
    closeWindow(app);

    const auto visit = [&](const QString &scene, const QString &panel) {
        SCOPED_TRACE(qPrintable(scene + QLatin1Char(' ') + panel));
        options.firstScene = scene;
        app = std::make_unique<UiDriver>(server, options);
        ASSERT_TRUE(app->waitForScene(scene));
        if (!panel.isEmpty())
            app->client().services().panels.open(panel);
        app->settle(700);
        closeWindow(app);
        expectWholeStore(data.path(), id);
    };
    for (const QString &scene : scenes)
        visit(scene, {});
    for (const QString &panel : std::as_const(panels))
        visit(QStringLiteral("DODAvudEduz"), panel);
}
