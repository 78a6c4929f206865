#include "DevServer.h"
#include "UiDriver.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

// A screen on which nothing moves draws no frames: a looping animation left
// running on a still screen would keep a phone's GPU awake. (The tournament
// list is not among them: its "Take Seat" button pulses on purpose.)
TEST(StillScreens, DrawNoFramesOnceSettled)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    int frames = 0;
    QObject::connect(app.window(), &QQuickWindow::frameSwapped, app.window(), [&] { ++frames; });
    for (const char *scene : {"Join_Table", "Join_Table(Pool)", "TeenPatti_JoinTable", "Join_Table(Deal)", "table"}) {
        app.client().scenes().open(QLatin1String(scene));
        ASSERT_TRUE(app.waitForScene(QLatin1String(scene)));
        app.settle(2500);
        frames = 0;
        app.settle(2000);
        EXPECT_EQ(frames, 0) << scene;
    }
}
