#include "CardJourney.h"

#include <gtest/gtest.h>

using namespace cardjourney;

// Add cash from inside the betting games: a card table opens the panel over
// itself and stays; the colour room leaves for the home, which opens the
// panel once and not again on its next visit.
TEST(AddCashJourney, OpensOverATableAndOnceOnTheHome)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(openTable(app, server, QStringLiteral("DNT")));
    Panels &panels = app.client().services().panels;
    // Add Cash tapped in a scene: the panel opens in the scene named.
    const auto addCashOpensIn = [&](const QString &scene) {
        return app.tap(QStringLiteral("Add Cash")) && app.waitForScene(scene)
            && app.waitFor([&] { return panels.current() == QLatin1String("AddCash"); });
    };
    ASSERT_TRUE(addCashOpensIn(QStringLiteral("DNT")));
    panels.closeNow();

    app.client().scenes().open(QStringLiteral("ColorVerticle"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("ColorVerticle")));
    ASSERT_TRUE(addCashOpensIn(QStringLiteral("DODAvudEduz")));
    EXPECT_EQ(app.client().config().GetAddCash(), QStringLiteral("false"));
    panels.closeNow();

    app.client().scenes().open(QStringLiteral("DNT"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DNT")));
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_FALSE(app.waitFor([&] { return panels.current() == QLatin1String("AddCash"); }, 2500));
}
