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

// A slow sign-in or sign-up: the same button tapped again while its request
// is on its way sends nothing more, so the session the first one brings is
// the one kept, whether tapped or pressed as a screen reader does.
TEST(ResilienceJourney, ASecondTapWhileSigningInOrUpSendsNothingMore)
{
    const auto tapThrice = [](UiDriver &app, const QString &name) {
        for (int i = 0; i < 3; ++i) {
            if (!app.tap(name))
                return false;
            app.settle(150);
        }
        return true;
    };
    for (const bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "pressed" : "tapped");
        DevServer server;
        UiDriver::Options options;
        options.pressAsScreenReader = reader;
        {
            UiDriver app(server, options);
            ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
            fault(server, "/api/User/login", "delay", 1200);
            ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), server.mobile()));
            ASSERT_TRUE(app.type(QStringLiteral("Password"), server.password()));
            ASSERT_TRUE(tapThrice(app, QStringLiteral("Login")));
            ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
            app.settle(1500);
            EXPECT_EQ(server.posts(QStringLiteral("/api/User/login")).size(), 1);
            EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));
            EXPECT_FALSE(app.client().config().GetId().isEmpty());
        }
        UiDriver app(server, options);
        ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
        ASSERT_TRUE(app.tap(QStringLiteral("Sign Up")));
        ASSERT_TRUE(app.type(QStringLiteral("Your name"), QStringLiteral("Meera")));
        ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), QStringLiteral("9123456780")));
        ASSERT_TRUE(app.type(QStringLiteral("Password"), QStringLiteral("secret99")));
        fault(server, "/api/User/send_otp", "delay", 1200);
        ASSERT_TRUE(tapThrice(app, QStringLiteral("Send Code")));
        ASSERT_TRUE(app.waitForControl(QStringLiteral("One-time code")));
        EXPECT_EQ(server.posts(QStringLiteral("/api/User/send_otp")).size(), 1);
        ASSERT_TRUE(app.type(QStringLiteral("One-time code"), server.otp()));
        fault(server, "/api/User/register", "delay", 1200);
        ASSERT_TRUE(tapThrice(app, QStringLiteral("Verify and Sign Up")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        app.settle(1500);
        EXPECT_EQ(server.posts(QStringLiteral("/api/User/register")).size(), 1);
        EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));
    }
}
