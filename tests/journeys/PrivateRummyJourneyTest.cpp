/*
 * Runs two apps against one server to follow a private rummy table from its creation to a friend's
 * arrival. The host's code is taken from the text handed to its recording device, typed into the
 * friend's app and checked against the table id on both sides. Each app has its own device, so the
 * invitations can be counted apart.
 */
#include "RummyJourney.h"

#include "Device.h"

#include <QAccessible>

using namespace rummyjourney;

namespace {

bool openPrivatePanel(UiDriver &app)
{
    app.clearHome();
    return app.tap(QStringLiteral("Private Rummy")) && app.waitForControl(QStringLiteral("Create"));
}

// The other player's seat shows up only after a later status from the server, so this waits up to
// 10 seconds instead of looking once.
bool seatedAt(UiDriver &app, const QString &name)
{
    return app.waitFor([&] { return app.find(QStringLiteral("Seat ") + name) != nullptr; }, 10000);
}

} // namespace

// One player creates a private table and shares its code; a friend types the
// code and joins: each sees the other at the six-seat table.
TEST(PrivateRummyJourney, AFriendJoinsACreatedTableByItsCode)
{
    // Declared in this order because locals are destroyed in reverse: the app goes first, then the
    // device and the server it uses.
    DevServer server;
    RecordingDevice device;
    UiDriver host(server, onDevice(device));
    ASSERT_TRUE(host.signIn(server));
    ASSERT_TRUE(openPrivatePanel(host));
    // The boot slider tells a screen reader its range and where it stands.
    QAccessible::setActive(true);
    QAccessibleInterface *boot = QAccessible::queryAccessibleInterface(host.find(QStringLiteral("Boot value")));
    ASSERT_TRUE(boot && boot->valueInterface());
    EXPECT_EQ(boot->valueInterface()->minimumValue().toInt(), 1);
    QObject *panel = host.client().services().panels.manager();
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->property("maxValue").toInt(), 1);
    // The upper end is compared with the panel's own value, not a fixed number; the check above
    // makes sure that the range is not a single point.
    EXPECT_EQ(boot->valueInterface()->maximumValue().toInt(), panel->property("maxValue").toInt());
    EXPECT_EQ(boot->valueInterface()->currentValue().toInt(), 1);
    ASSERT_TRUE(host.tap(QStringLiteral("Create")));
    ASSERT_TRUE(host.waitForScene(QStringLiteral("Rummy_13_Private")));
    ASSERT_TRUE(host.waitFor([&] { return table(host) && !table(host)->tableId().isEmpty(); }));
    EXPECT_EQ(table(host)->seatCount(), 6);

    ASSERT_TRUE(host.tap(QStringLiteral("Invite")));
    const QStringList shared = device.calls.filter(QStringLiteral("share:"));
    ASSERT_EQ(shared.size(), 1);
    // "… awesome app! <code>/nPlease download the game Via: …"
    const QString text = shared.first();
    // The mark is a slash followed by the letter n, not a line break. The code is the last word
    // before it: "app! 123456/nPlease" gives 123456.
    const qsizetype end = text.indexOf(QStringLiteral("/n"));
    const QString code = text.left(end).section(QLatin1Char(' '), -1);
    ASSERT_FALSE(code.isEmpty());
    // This also catches a text without the mark, where the last word of the whole text would be
    // taken as the code.
    EXPECT_EQ(code, table(host)->tableId());

    RecordingDevice friendDevice;
    UiDriver::Options friendOptions;
    friendOptions.device = &friendDevice;
    UiDriver friendApp(server, friendOptions);
    ASSERT_TRUE(friendApp.signUp(server, QStringLiteral("Meera"), QStringLiteral("9123456780")));
    ASSERT_TRUE(openPrivatePanel(friendApp));
    ASSERT_TRUE(friendApp.type(QStringLiteral("Table code"), code));
    ASSERT_TRUE(friendApp.tap(QStringLiteral("Join")));
    ASSERT_TRUE(friendApp.waitForScene(QStringLiteral("Rummy_13_Private")));
    const auto joins = server.posts(QStringLiteral("/api/rummy/join_table"));
    ASSERT_EQ(joins.size(), 1);
    // The third field posted must carry the typed code under table_id.
    EXPECT_EQ(joins.first().value(2), (QPair<QString, QString>{QStringLiteral("table_id"), code}));

    EXPECT_TRUE(seatedAt(host, QStringLiteral("Meera")));
    EXPECT_TRUE(host.find(QStringLiteral("Meera waiting"))); // until the first deal
    EXPECT_TRUE(seatedAt(friendApp, host.client().config().GetName()));
    EXPECT_EQ(table(friendApp)->tableId(), code);
    // The friend invites others to the same table.
    ASSERT_TRUE(friendApp.tap(QStringLiteral("Invite")));
    ASSERT_EQ(friendDevice.calls.filter(QStringLiteral("share:")).size(), 1);
    // The space before and the mark after make sure that the whole code is matched, not a part of
    // a longer one.
    EXPECT_TRUE(friendDevice.calls.filter(QStringLiteral("share:"))
                    .first()
                    .contains(QLatin1Char(' ') + code + QStringLiteral("/n")));
}
