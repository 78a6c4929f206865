/*
 * Puts faults on chosen server paths and checks that the app keeps its state and does not repeat a
 * request. The first test breaks or delays replies while screens are being left, then compares the
 * stored values with those read before. The other two hold a reply back, tap the same button up to
 * three times within the delay, and count the posts the server recorded. The timing carries these
 * tests: taps must end before the delayed reply comes, and the count is read only after it.
 */
#include "Device.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Arms one fault on one path through the server's control call, with a count of 5. The ms value is
// passed for the delay faults and stays 0 for the others.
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
    // Read after the home has settled and before a fault is armed, so these are the values to
    // compare with later.
    const QString wallet = app.client().config().GetWallet();
    const QString name = app.client().config().GetName();

    fault(server, "/api/User/profile", "badjson");
    fault(server, "/api/User/wallet", "http500");
    fault(server, "/api/user/game_on_off", "drop");
    // Not met in the first visit, which places no bet; it is there for the second one.
    fault(server, "/api/AnderBahar/place_bet", "delay", 3000);
    // Home again, with every call of its entry broken.
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    // Leaves as soon as the scene is up, while its entry calls may still be running.
    app.tap(QStringLiteral("Back"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.settle(800);
    EXPECT_EQ(app.client().config().GetWallet(), wallet);
    EXPECT_EQ(app.client().config().GetName(), name);
    EXPECT_TRUE(app.find(QStringLiteral("Settings")));

    // A bet still on its way when the table is left.
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    // Moves the round on so that betting opens without waiting for the server's own timing.
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), QStringLiteral("next")}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 8000));
    app.tap(QStringLiteral("Chip 10"));
    app.tap(QStringLiteral("ANDAR"));
    // Back follows the bet at once, well inside the 3000 ms its reply is held.
    app.tap(QStringLiteral("Back"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.settle(3500); // the late reply arrives after its screen is gone
    // Opens the home again right after tapping each tile, which must leave no panel open.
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
    // Three taps 150 ms apart take about 450 ms, well inside the 1200 ms delays used below. A tap
    // that fails ends the run, so the button must stay tappable while its request is pending.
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
        // A new server for each mode, so posts from the other mode are not counted.
        DevServer server;
        UiDriver::Options options;
        options.pressAsScreenReader = reader;
        {
            // The inner block ends this app before the sign-up app is built on the same server.
            UiDriver app(server, options);
            ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
            // Armed before the button is tapped, so the first request is already held back.
            fault(server, "/api/User/login", "delay", 1200);
            ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), server.mobile()));
            ASSERT_TRUE(app.type(QStringLiteral("Password"), server.password()));
            ASSERT_TRUE(tapThrice(app, QStringLiteral("Login")));
            ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
            // Leaves room for a repeated request and its reply to show before the posts are
            // counted.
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
        // Armed just before Send Code, as the steps above do not need this path.
        fault(server, "/api/User/send_otp", "delay", 1200);
        ASSERT_TRUE(tapThrice(app, QStringLiteral("Send Code")));
        ASSERT_TRUE(app.waitForControl(QStringLiteral("One-time code")));
        EXPECT_EQ(server.posts(QStringLiteral("/api/User/send_otp")).size(), 1);
        // Read from the server only after the code request has been answered and the field is
        // shown.
        ASSERT_TRUE(app.type(QStringLiteral("One-time code"), server.otp()));
        fault(server, "/api/User/register", "delay", 1200);
        ASSERT_TRUE(tapThrice(app, QStringLiteral("Verify and Sign Up")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        app.settle(1500);
        EXPECT_EQ(server.posts(QStringLiteral("/api/User/register")).size(), 1);
        EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));
    }
}

// A slow reply to a request that moves money or changes the account: the
// same button tapped twice more, or pressed as a screen reader does, sends
// nothing more while the first is on its way.
TEST(ResilienceJourney, ASecondTapOnAMoneyOrAccountButtonSendsNothingMore)
{
    using Steps = std::function<bool(UiDriver &)>;
    // Builds a step that taps the named controls in order and stops at the first failure. The
    // returned function keeps its own copy of the list, as it runs long after this call has
    // returned.
    const auto through = [](std::vector<const char *> taps) -> Steps {
        return [=](UiDriver &app) {
            for (const char *name : taps) {
                // A panel at rest, its own loading done.
                const QString control = QString::fromUtf8(name);
                // The lookup and the overlay check share one poll, so a control under a loading
                // overlay is not taken as ready.
                if (!app.waitFor([&] { return !app.find(QStringLiteral("Please wait")) && app.find(control); }))
                    return false;
                app.settle(300);
                if (!app.tap(control))
                    return false;
            }
            return true;
        };
    };
    // A panel opened from the home, with one of its fields filled.
    const auto typing = [](const char *tile, const char *field, const char *text) -> Steps {
        return [=](UiDriver &app) {
            return app.tap(QLatin1String(tile)) && app.waitForControl(QLatin1String(field))
                && app.type(QLatin1String(field), QLatin1String(text));
        };
    };
    // Add cash with a custom amount, on to the payment methods.
    const auto payCustom = [](UiDriver &app) {
        // The && chain stops at the first step that fails; the last wait confirms that the amount
        // typed, 500, reached the payment screen.
        return app.tap(QStringLiteral("Add Cash")) && app.waitForControl(QStringLiteral("Custom amount"))
            && app.type(QStringLiteral("Custom amount"), QStringLiteral("500")) && app.tap(QStringLiteral("Pay"))
            && app.waitForControl(QStringLiteral("Pay ₹ 500"));
    };
    // One button to check: how to reach it, what to tap and which path must get a single post. The
    // two flags default to false, so most rows leave them out.
    struct Case
    {
        // Used only in the trace, to tell which row failed.
        const char *name;
        const char *path;
        Steps reach; // from the home, up to the button
        const char *button;
        // Signs in with the agentWallet options instead of the default ones.
        bool agent = false;
        bool socketBase = false; // sent to the socket server's base
    };
    // Row order matters: the loop below switches between pressing and tapping on each row, so a
    // row put in the middle changes the mode of those after it.
    const std::vector<Case> cases{
        {"withdraw", "/api/Redeem/Withdraw", through({"Withdraw"}), "Withdraw ₹ 500.00"},
        {"gateway order", "/api/Plan/Place_Order_Quistel", through({"Add Cash", "Plan 500"}), "Automatic"},
        {"upi order", "/api/plan/Place_Order_upi", through({"Add Cash", "Plan 500"}), "UPI"},
        {"profile", "/api/user/update_profile", through({"Profile", "Edit Profile"}), "Update Profile"},
        {"password", "/api/user/change_password",
            [=](UiDriver &app) {
                // Builds the shared step and runs it at once, then fills both fields, so the
                // button is reached with a complete form.
                return through({"Profile", "Change Password"})(app)
                    && app.waitForControl(QStringLiteral("Old password"))
                    && app.type(QStringLiteral("Old password"), QStringLiteral("secret99"))
                    && app.type(QStringLiteral("New password"), QStringLiteral("secret100"));
            },
            "Change Password"},
        {"ticket", "/api/User/createTicket",
            [=](UiDriver &app) {
                return through({"Support tickets", "New Ticket"})(app)
                    && app.type(QStringLiteral("Description"), QStringLiteral("My deposit did not arrive"));
            },
            "Send"},
        {"private rummy", "/api/rummy/get_private_table", through({"Private Rummy"}), "Create"},
        {"private rummy code", "/api/rummy/join_table", typing("Private Rummy", "Table code", "123456"), "Join"},
        {"crypto order", "/api/Plan/Place_Order_NowPayment",
            [=](UiDriver &app) { return payCustom(app) && through({"Crypto"})(app); }, "Pay with crypto"},
        {"manual deposit", "/api/Plan/addcash",
            [=](UiDriver &app) {
                return payCustom(app) && through({"INR"})(app) && app.waitForControl(QStringLiteral("UTR"))
                    && app.type(QStringLiteral("UTR"), QStringLiteral("408122975531"))
                    && through({"Attach screenshot"})(app) && app.waitForControl(QStringLiteral("Screenshot preview"));
            },
            "Submit deposit"},
        {"private teen patti", "/api/game/get_private_table", typing("Private Table", "Boot amount", "10"), "Create"},
        {"private teen patti number", "/api/game/join_table", typing("Private Table", "Table number", "123456"),
            "Join"},
        {"tournament entry", "/api/rummy-tournament/participate", through({"Rummy", "Rummy Tournament"}),
            "Join Morning Masters", false, true},
        {"agent withdrawal", "/api/Redeem/withdrawRequestForAgent",
            through({"Withdraw", "Amount 100", "Chat with Asha", "Request withdrawal", "Continue request"}),
            "Confirm request", true},
    };
    bool reader = false;
    for (const Case &c : cases) {
        // Taps and screen-reader presses, case by case.
        reader = !reader;
        SCOPED_TRACE(std::string(c.name) + (reader ? " pressed" : " tapped"));
        // Server, device and app are new for each row, so the count starts from nothing.
        DevServer server;
        UiDriver::Options options = c.agent ? agentWallet() : UiDriver::Options{};
        options.pressAsScreenReader = reader;
        // Declared before the app, so it is destroyed after it; the options hold only a pointer to
        // it.
        RecordingDevice device; // takes the orders' payment links, gives a receipt
        device.nextPicture = QImage(40, 60, QImage::Format_RGB32);
        device.nextPicture.fill(Qt::white);
        options.device = &device;
        UiDriver app(server, options);
        ASSERT_TRUE(app.signIn(server));
        app.clearHome();
        ASSERT_TRUE(c.reach(app));
        ASSERT_TRUE(app.waitForControl(QString::fromUtf8(c.button)));
        app.settle(300);
        // Armed only once the button is in view, so the steps leading there are not slowed by it.
        fault(server, c.path, "delay", 1500);
        // The taps end after about 450 ms, while the first reply is held for 1500 ms.
        for (int i = 0; i < 3; ++i) {
            if (!app.tap(QString::fromUtf8(c.button)))
                break; // the screen may cover or take away the button
            app.settle(150);
        }
        // Longer than the 1500 ms delay, so the first reply has come before the posts are counted.
        app.settle(2000);
        const QString path = QLatin1String(c.path);
        // Exactly one: zero would mean the button never sent its request, two that a repeated tap
        // got through. Rows with socketBase are counted in the socket server's own list.
        EXPECT_EQ((c.socketBase ? server.socketPosts(path) : server.posts(path)).size(), 1);
    }
}
