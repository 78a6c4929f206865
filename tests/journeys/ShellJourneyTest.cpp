#include "UiDriver.h"

#include <gtest/gtest.h>

// A first-time player signs in with the seeded account and reaches home.
TEST(ShellJourney, SignInReachesHome)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver app(server);
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), server.mobile()));
    ASSERT_TRUE(app.type(QStringLiteral("Password"), server.password()));
    ASSERT_TRUE(app.tap(QStringLiteral("Login")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Andar Bahar")));
    const auto logins = server.posts(QStringLiteral("/api/User/login"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0][0].first, QStringLiteral("mobile"));
    EXPECT_EQ(logins[0][1].first, QStringLiteral("password"));
}
