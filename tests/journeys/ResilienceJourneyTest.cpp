#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

void fault(DevServer &server, const char *path, const char *kind, int ms = 0)
{
    server.control(QStringLiteral("fault"),
        QJsonObject{{QStringLiteral("path"), QLatin1String(path)}, {QStringLiteral("kind"), QLatin1String(kind)},
            {QStringLiteral("ms"), ms}, {QStringLiteral("count"), 5}});
}

} // namespace

// Broken, late and missing replies change nothing stored and freeze nothing;
// leaving screens while their calls are on the way is safe.
TEST(ResilienceJourney, BrokenRepliesAndHastyLeavingAreHarmless)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.settle(1500);
    const QString wallet = app.client().config().GetWallet();
    const QString name = app.client().config().GetName();

    fault(server, "/api/User/profile", "badjson");
    fault(server, "/api/User/wallet", "http500");
    fault(server, "/api/user/game_on_off", "drop");
    fault(server, "/api/AnderBahar/place_bet", "delay", 3000);
    // Home again, with every call of its entry broken.
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    app.tap(QStringLiteral("Back"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.settle(800);
    EXPECT_EQ(app.client().config().GetWallet(), wallet);
    EXPECT_EQ(app.client().config().GetName(), name);
    EXPECT_TRUE(app.find(QStringLiteral("Settings")));

    // A bet still on its way when the table is left.
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), QStringLiteral("next")}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 8000));
    app.tap(QStringLiteral("Chip 10"));
    app.tap(QStringLiteral("ANDAR"));
    app.tap(QStringLiteral("Back"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.settle(3500); // the late reply arrives after its screen is gone
    for (const char *panel : {"Settings", "Notifications", "Share", "Profile"}) {
        app.tap(QLatin1String(panel));
        app.client().scenes().open(QStringLiteral("DODAvudEduz"));
        ASSERT_TRUE(app.waitFor([&] { return app.client().services().panels.current().isEmpty(); })) << panel;
        app.settle(200);
    }
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Settings")));
}
