/*
 * Drives Teen Patti tables through the app's own controls against a DevServer and reads the
 * outcome from the manager of the current scene. In the first test two clients share one server:
 * the table number read from the host's config is what the friend types, so both must end up in
 * the same game. The second test opens the table scene directly, first with a boot value that is
 * refused and then with one that seats the player, before the socket is cut. Both lean on polling,
 * because scene, manager and game state arrive one after the other.
 */
#include "Device.h"
#include "TeenPattiSocketManager.h"
#include "UiDriver.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// Null while the current scene's manager is of another type or not there yet, so a wait that may
// start that early tests the pointer first.
TeenPattiSocketManager *table(UiDriver &app)
{
    return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager());
}

// Status and player count must hold in the same reading, and the count is exact: with 2 asked for,
// a game of three does not pass. The manager is looked up again on each poll.
bool inGame(UiDriver &app, int players)
{
    return app.waitFor(
        [&] {
            TeenPattiSocketManager *t = table(app);
            return t && t->TPresponseData().game_status == 1 && t->TPresponseData().game_users.size() == players;
        },
        25000);
}

} // namespace

// A player creates a private table and shares its number; a friend joins by
// it and both are dealt into the first game.
TEST(TeenPattiPrivateJourney, AFriendJoinsByTheSharedNumberAndBothPlay)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    RecordingDevice device;
    UiDriver host(server, onDevice(device));
    ASSERT_TRUE(host.signIn(server));
    host.clearHome();
    ASSERT_TRUE(host.tap(QStringLiteral("Private Table")));
    ASSERT_TRUE(host.waitForControl(QStringLiteral("Boot amount")));
    ASSERT_TRUE(host.type(QStringLiteral("Boot amount"), QStringLiteral("10")));
    ASSERT_TRUE(host.tap(QStringLiteral("Create")));
    ASSERT_TRUE(host.waitForScene(QStringLiteral("TeenPatti_GamePlay_Private")));
    // The one value the rest of the test hangs on: the socket's table, the shared text and the
    // friend's entry are all held against it.
    const QString number = host.client().config().GetTableID();
    ASSERT_FALSE(number.isEmpty());
    ASSERT_TRUE(host.waitFor([&] { return table(host) && table(host)->TableID() == number; }));
    ASSERT_TRUE(host.tap(QStringLiteral("Invite")));
    const QStringList shared = device.calls.filter(QStringLiteral("share:"));
    ASSERT_EQ(shared.size(), 1);
    // The space before the number and the slash and n after it fence it in: for 12, " 12/n"
    // matches but " 123/n" does not.
    EXPECT_TRUE(shared.first().contains(QStringLiteral(" ") + number + QStringLiteral("/n")));

    UiDriver friendApp(server);
    ASSERT_TRUE(friendApp.signUp(server, QStringLiteral("Meera"), QStringLiteral("9123456780")));
    friendApp.clearHome();
    ASSERT_TRUE(friendApp.tap(QStringLiteral("Private Table")));
    ASSERT_TRUE(friendApp.waitForControl(QStringLiteral("Table number")));
    ASSERT_TRUE(friendApp.type(QStringLiteral("Table number"), number));
    ASSERT_TRUE(friendApp.tap(QStringLiteral("Join")));
    ASSERT_TRUE(friendApp.waitForScene(QStringLiteral("TeenPatti_GamePlay_Private")));
    EXPECT_EQ(friendApp.client().config().getjoin(), QStringLiteral("join"));

    // Each client keeps its own game state, so seeing two players on the host says nothing yet
    // about the friend; both are awaited before seats are read.
    ASSERT_TRUE(inGame(host, 2));
    ASSERT_TRUE(inGame(friendApp, 2));
    EXPECT_EQ(table(friendApp)->seats().at(1).toMap().value(QStringLiteral("name")).toString(),
        host.client().config().GetName());

    // Leaving forgets the private table: its keys go from the store.
    ASSERT_TRUE(friendApp.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(friendApp.waitForScene(QStringLiteral("DODAvudEduz")));
    for (const char *key : {"table_id", "join", "create"})
        EXPECT_FALSE(friendApp.client().config().holds(key)) << key;
}

// A seat refused at the table sends the player home; a lost connection
// mid-game shows the overlay, whose Leave goes home at once.
TEST(TeenPattiPrivateJourney, ARefusedSeatAndALostConnectionBothEndAtHome)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    // Set before the scene opens, since no table list is passed through here to choose it. The
    // value has to exceed the balance for the refusal to come.
    app.client().choices().tpdata.boot_value = QStringLiteral("99999999");
    app.client().scenes().open(QStringLiteral("TeenPatti_GamePlay"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("TeenPatti_GamePlay")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().toasts.text().contains(QStringLiteral("balance")); }));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));

    app.client().choices().tpdata.boot_value = QStringLiteral("5");
    app.client().scenes().open(QStringLiteral("TeenPatti_GamePlay"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("TeenPatti_GamePlay")));
    ASSERT_TRUE(inGame(app, 3));
    // Sent only once inGame holds, so the connection is lost during a game and not while the
    // player is still being seated.
    server.control(QStringLiteral("socket-fault"),
        QJsonObject{{QStringLiteral("namespace"), QStringLiteral("/teenpatti")},
            {QStringLiteral("kind"), QStringLiteral("cut")}});
    ASSERT_TRUE(app.waitFor([&] { return table(app)->reconnectShown(); }));
    // Behind the notice nothing takes a tap or a press, and a screen reader
    // finds nothing there.
    QQuickItem *back = app.find(QStringLiteral("Leave table"));
    ASSERT_TRUE(back);
    // Taps the point where the button's centre lies in the scene, so whatever covers it there gets
    // the tap.
    ASSERT_TRUE(app.tapAt(back->mapToScene(QPointF(back->width() / 2, back->height() / 2))));
    QAccessible::setActive(true);
    // Presses through the accessibility interface, a route that does not depend on what is drawn
    // above the button.
    QAccessible::queryAccessibleInterface(back)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Gives a wrongly accepted tap or press time to change the scene; checked at once, the scene
    // could still be the table either way.
    app.settle(600);
    EXPECT_EQ(app.scene(), QStringLiteral("TeenPatti_GamePlay"));
    // The buttons must still exist and yet be out of the accessible tree; a button that is simply
    // gone fails too.
    for (const char *name : {"Leave table", "Pack", "See"}) {
        QQuickItem *behind = app.find(QString::fromLatin1(name));
        EXPECT_TRUE(behind && !inAccessibleTree(behind)) << name;
    }
    EXPECT_TRUE(inAccessibleTree(app.find(QStringLiteral("Leave"))));
    ASSERT_TRUE(app.tap(QStringLiteral("Leave")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}
