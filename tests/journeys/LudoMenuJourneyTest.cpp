#include "FortuneWheelManager.h"
#include "InitMenuScript.h"
#include "LudoPlayers.h"
#include "LudoSession.h"
#include "LudoWindows.h"
#include "Store.h"
#include "UiDriver.h"

#include <QAccessible>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

ludo::LudoSession &session(UiDriver &app)
{
    return *app.client().findChild<ludo::LudoSession *>();
}

ludo::InitMenuScript *menu(UiDriver &app)
{
    return qobject_cast<ludo::InitMenuScript *>(app.client().scenes().manager());
}

// The home's ludo tile; the menu once its tables are listed.
bool openMenu(UiDriver &app)
{
    return app.tap(QStringLiteral("Ludo")) && app.waitForScene(QStringLiteral("MenuScene"), 15000)
        && app.waitFor([&] { return menu(app) && !menu(app)->tables().isEmpty(); });
}

} // namespace

// A two-player quick room: nobody else comes, a bot takes the seat and the
// board opens with the room's record complete; the next tile tap goes
// straight to the menu on the same connection.
TEST(LudoMenuJourney, ABotFillsAQuickRoomAndTheNextTapSkipsTheSplash)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    QStringList opened;
    QObject::connect(&app.client().scenes(), &Navigator::opened, [&](const QString &name) { opened << name; });
    ASSERT_TRUE(openMenu(app));
    EXPECT_TRUE(opened.contains(QStringLiteral("LoginSplash")));
    // The balance reads as the store holds it, never shortened.
    ASSERT_EQ(app.client().config().GetWallet(), QStringLiteral("10000.00"));
    EXPECT_NE(app.find(QStringLiteral("Balance 10000.00")), nullptr);

    ASSERT_TRUE(app.tap(QStringLiteral("2 Players")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Quick")));
    app.settle(); // the window has grown to its size
    ASSERT_TRUE(app.tap(QStringLiteral("Quick")));
    ASSERT_TRUE(app.tap(QStringLiteral("Start")));
    const ludo::LudoMatch &match = session(app).match();
    ASSERT_TRUE(app.waitFor([&] { return match.gameSceneStarted; }, 30000));
    EXPECT_EQ(match.mode, ludo::ModeKind::Quick);
    EXPECT_EQ(match.type, ludo::GameType::TwoPlayer);
    EXPECT_EQ(match.payoutCoins, 50);
    EXPECT_EQ(match.requiredPlayers, 2);
    EXPECT_TRUE(match.roomOwner);
    EXPECT_FALSE(match.roomName.isEmpty());
    EXPECT_EQ(app.client().config().GetRoomCode(), match.roomName);
    EXPECT_EQ(match.botDiceValues.size(), 100);
    EXPECT_EQ(match.botDelays.size(), 100);
    const ludo::Slot &bot = match.opponents.all().at(0);
    EXPECT_TRUE(bot.bot);
    EXPECT_EQ(bot.id, QStringLiteral("_BOT0"));
    EXPECT_FALSE(bot.name.isEmpty());
    EXPECT_FALSE(match.opponents.all().at(1).filled);
    EXPECT_EQ(match.name, app.client().config().GetName());
    EXPECT_TRUE(session(app).rooms().inRoom());

    // The board leaves the room; the menu's side resets the record.
    session(app).rooms().leaveRoom();
    ASSERT_TRUE(app.waitFor([&] { return !match.gameSceneStarted && !match.opponents.all().at(0).filled; }));
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    app.clearHome();
    opened.clear();
    ASSERT_TRUE(openMenu(app));
    EXPECT_FALSE(opened.contains(QStringLiteral("LoginSplash")));
}

// A device that joins a random room another device made keeps the code it
// had stored: its leave call carries that one, not the room's name.
TEST(LudoMenuJourney, AJoinerOfAnotherDevicesRandomRoomKeepsItsStoredCode)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver host(server);
    ASSERT_TRUE(host.signIn(server));
    host.clearHome();
    UiDriver guest(server);
    ASSERT_TRUE(ludoplayers::newPlayer(guest, server, QStringLiteral("Meera"), QStringLiteral("9123400011")));
    const QString earlier = QStringLiteral("424242"); // an operator table's code from before
    guest.client().config().setText("room_code", earlier);
    for (UiDriver *app : {&host, &guest}) {
        ASSERT_TRUE(openMenu(*app));
        ASSERT_TRUE(app->tap(QStringLiteral("2 Players")));
        ASSERT_TRUE(app->waitForControl(QStringLiteral("Quick")));
        app->settle();
        ASSERT_TRUE(app->tap(QStringLiteral("Quick")));
        ASSERT_TRUE(app->tap(QStringLiteral("Start")));
        ASSERT_TRUE(app->waitFor([&] { return session(*app).rooms().inRoom(); }, 10000));
    }
    const QString room = session(host).rooms().room().name;
    ASSERT_EQ(session(guest).rooms().room().name, room);
    EXPECT_EQ(host.client().config().GetRoomCode(), room);
    EXPECT_EQ(guest.client().config().GetRoomCode(), earlier);

    server.control(QStringLiteral("clear"), QJsonObject{});
    session(guest).rooms().leaveRoom();
    const QString guestId = guest.client().config().GetId();
    const auto leaveOfGuest = [&]() -> std::optional<QString> {
        for (const DevServer::Fields &fields : server.posts(QStringLiteral("/api/Ludo/leave_table_kelvara"))) {
            if (!fields.contains(qMakePair(QStringLiteral("user_id"), guestId)))
                continue;
            for (const auto &[name, value] : fields)
                if (name == QLatin1String("room_code"))
                    return value;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(guest.waitFor([&] { return leaveOfGuest().has_value(); }));
    EXPECT_EQ(*leaveOfGuest(), earlier);
}

// A table above the balance shows the low-balance dialog; a cheap one opens
// its private room, whose cancel goes home, and a second tap opens another.
TEST(LudoMenuJourney, ATooDearTableIsRefusedAndACancelledRoomCanBeOpenedAgain)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(openMenu(app));
    ASSERT_LT(app.client().config().GetWallet().toDouble(), 50000);
    ASSERT_TRUE(app.tap(QStringLiteral("Play table 50000")));
    ASSERT_TRUE(app.waitFor([&] { return menu(app)->lowBalanceShown(); }));
    EXPECT_FALSE(session(app).manager().matching());
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("OK")));
    app.settle();

    ASSERT_TRUE(app.tap(QStringLiteral("Play table 10")));
    ludo::RoomServiceManager &rooms = session(app).manager();
    ASSERT_TRUE(app.waitFor([&] { return rooms.matching() && rooms.roomCode().size() == 6; }));
    const QString first = rooms.roomCode();
    EXPECT_EQ(session(app).match().payoutCoins, 10);
    EXPECT_EQ(app.client().config().GetRoomCode(), first);
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Cancel")));
    ASSERT_TRUE(app.tap(QStringLiteral("Cancel")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    ASSERT_TRUE(app.waitFor([&] { return !session(app).rooms().inRoom(); }));

    app.clearHome();
    ASSERT_TRUE(openMenu(app));
    ASSERT_TRUE(app.tap(QStringLiteral("Play table 10")));
    ASSERT_TRUE(app.waitFor([&] { return rooms.matching() && rooms.roomCode().size() == 6; }));
    EXPECT_NE(rooms.roomCode(), first);
    EXPECT_TRUE(rooms.creator());
}

// The statement, the sound switch, an avatar, a wheel turn and a pack: the
// wallet stays as it was.
TEST(LudoMenuJourney, TheMenuWindowsLeaveTheWalletAlone)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    ASSERT_TRUE(openMenu(app));
    const QString wallet = app.client().config().GetWallet();
    ASSERT_GE(wallet.toDouble(), 500);

    ASSERT_TRUE(app.tap(QStringLiteral("Statement")));
    ASSERT_TRUE(app.waitFor([&] { return menu(app)->statementShown(); }));
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle();
    ASSERT_TRUE(app.waitFor([&] { return !menu(app)->statementShown(); }));

    ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Sounds")));
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Sounds")));
    ASSERT_TRUE(
        app.waitFor([&] { return app.client().config().store().integer(QStringLiteral("EnableSounds")) == 1; }));
    // The file has it at once, as a program ended now would leave it.
    const QString storeFile = app.client().config().store().path();
    EXPECT_EQ(Store(storeFile).integer(QStringLiteral("EnableSounds")), 1);
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Vibrations")));
    ASSERT_TRUE(
        app.waitFor([&] { return app.client().config().store().integer(QStringLiteral("EnableVibrations")) == 1; }));
    EXPECT_EQ(Store(storeFile).integer(QStringLiteral("EnableVibrations")), 1);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle();

    const QStringList avatars = app.client().services().pictures.avatarname;
    ASSERT_GE(avatars.size(), 2);
    ASSERT_TRUE(app.tap(QStringLiteral("Profile")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Avatar 2")));
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Avatar 2")));
    // Each avatar is one choice among several, the picked one checked.
    const auto avatar = [&](const QString &name) { return QAccessible::queryAccessibleInterface(app.find(name)); };
    EXPECT_EQ(avatar(QStringLiteral("Avatar 2"))->role(), QAccessible::RadioButton);
    EXPECT_TRUE(app.waitFor([&] { return avatar(QStringLiteral("Avatar 2"))->state().checked; }));
    EXPECT_FALSE(avatar(QStringLiteral("Avatar 1"))->state().checked);
    ASSERT_TRUE(app.tap(QStringLiteral("Save")));
    app.settle();
    EXPECT_EQ(session(app).match().avatar, avatars.at(1));
    EXPECT_EQ(menu(app)->avatar(), avatars.at(1));

    auto *wheel = qobject_cast<ludo::FortuneWheelManager *>(menu(app)->wheel());
    ASSERT_TRUE(app.tap(QStringLiteral("Fortune wheel")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Spin")));
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Spin")));
    EXPECT_EQ(wheel->coins(), 700); // a paid turn; the free one waits its period
    ASSERT_TRUE(app.waitFor([&] { return !wheel->spinning(); }, 10000));
    EXPECT_GT(wheel->coins(), 700);
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    app.settle();

    ASSERT_TRUE(app.tap(QStringLiteral("Shop")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Buy Motivate")));
    app.settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Buy Motivate")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Motivate owned")));
    EXPECT_EQ(app.client().config().GetWallet(), wallet);
}
