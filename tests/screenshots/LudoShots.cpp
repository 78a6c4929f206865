/*
 * Takes the ludo client from the home scene through the splash, the menu, a match against a bot, a
 * private table shared with a second client, and the menu's windows, with a picture at each stop.
 * The stages run in a fixed order on one client, and reopenMenu brings it out of a room between
 * them. The session and the menu are looked up again on each use, because the scene manager's
 * class differs from scene to scene. Failed checks are handed to shots and the run goes on.
 */
#include "LudoShots.h"

#include "InitMenuScript.h"
#include "LudoHomeSeneManager.h"
#include "LudoSession.h"

namespace {

// The client must already have a LudoSession below it: findChild gives null otherwise, and the
// result is dereferenced at once. The first use comes after the menu has opened.
ludo::LudoSession &session(UiDriver &app)
{
    return *app.client().findChild<ludo::LudoSession *>();
}

// Null while another kind of scene is up, so the waits that may run during a scene change test it
// before they ask for the tables.
ludo::InitMenuScript *menu(UiDriver &app)
{
    return qobject_cast<ludo::InitMenuScript *>(app.client().scenes().manager());
}

// Back to a fresh menu, out of any room.
void reopenMenu(UiDriver &app, Shots &shots)
{
    if (session(app).rooms().inRoom()) {
        session(app).rooms().leaveRoom();
        app.waitFor([&] { return !session(app).rooms().inRoom(); });
    }
    app.client().scenes().open(QStringLiteral("MenuScene"));
    shots.expect(app.waitForScene(QStringLiteral("MenuScene")), "ludo menu");
    // The scene can be up before its tables are there, and later steps tap a table by its entry,
    // so an open menu alone is not enough.
    shots.expect(app.waitFor([&] { return menu(app) && !menu(app)->tables().isEmpty(); }), "ludo tables");
}

} // namespace

void ludoMenuShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    app.waitForScene(QStringLiteral("DODAvudEduz"));
    app.clearHome();
    // A refused sign-in first, for the connection-lost window; the retry with
    // the right token goes on to the menu.
    const QString token = app.client().config().GetToken();
    // The token has to be replaced before Ludo is tapped, so that the first sign-in is refused.
    // The real one is kept in token and put back once the connection-lost window has been
    // pictured.
    app.client().config().SetToken(QStringLiteral("refused"));
    app.tap(QStringLiteral("Ludo"));
    shots.expect(app.waitForScene(QStringLiteral("LoginSplash")), "ludo splash");
    shots.take(app, QStringLiteral("LoginSplash"), 300);
    // Looks the manager up on each poll and turns null once the menu has taken over from the
    // splash.
    const auto splash = [&] { return qobject_cast<ludo::LudoHomeSeneManager *>(app.client().scenes().manager()); };
    shots.expect(app.waitFor([&] { return splash() && splash()->connectionLost(); }), "ludo connection lost");
    shots.take(app, QStringLiteral("LoginSplash-connection-lost"));
    app.client().config().SetToken(token);
    // Nothing is tapped after the token is restored, so getting here depends on the splash trying
    // again by itself. That is why the limit is as long as 15 seconds.
    shots.expect(app.waitForScene(QStringLiteral("MenuScene"), 15000), "ludo menu");
    shots.expect(app.waitFor([&] { return menu(app) && !menu(app)->tables().isEmpty(); }), "ludo tables");
    shots.take(app, QStringLiteral("MenuScene"));

    app.tap(QStringLiteral("2 Players"));
    app.settle();
    app.tap(QStringLiteral("Quick"));
    app.tap(QStringLiteral("Raise entry"));
    app.tap(QStringLiteral("Raise entry"));
    shots.take(app, QStringLiteral("MenuScene-configuration"));
    // Undoes the two raises made for the picture, so that the match starts from the entry the menu
    // opened with.
    app.tap(QStringLiteral("Lower entry"));
    app.tap(QStringLiteral("Lower entry"));
    app.tap(QStringLiteral("Start"));
    // This reference is used again for the private table, after reopenMenu, so the session and its
    // manager have to stay alive across scene changes.
    ludo::RoomServiceManager &rooms = session(app).manager();
    shots.expect(app.waitFor([&] { return rooms.matching(); }), "ludo matching");
    shots.take(app, QStringLiteral("MenuScene-matching"), 1200);
    // In a two-player match a single filled opponent seat means that the table is complete.
    shots.expect(app.waitFor([&] { return session(app).match().opponents.filled() == 1; }, 20000), "ludo bot");
    shots.take(app, QStringLiteral("MenuScene-matching-bot"), 500);
    app.waitFor([&] { return session(app).match().gameSceneStarted; }, 10000);
    reopenMenu(app, shots);

    // A private table with a friend at it, and its start.
    app.tap(QStringLiteral("Play table 10"));
    // The room counts as created once its code has all six characters.
    shots.expect(app.waitFor([&] { return rooms.roomCode().size() == 6; }), "ludo private room");
    shots.take(app, QStringLiteral("MenuScene-private"));
    // A second client on the same server, with an account of its own. It stays alive to the end of
    // the function, through the window pictures too.
    UiDriver friendApp(server);
    friendApp.signUp(server, QStringLiteral("Meera"), QStringLiteral("9123456781"));
    friendApp.clearHome();
    friendApp.tap(QStringLiteral("Ludo"));
    friendApp.waitForScene(QStringLiteral("MenuScene"), 15000);
    friendApp.waitForControl(QStringLiteral("Play table 10"));
    friendApp.settle();
    friendApp.tap(QStringLiteral("Play table 10"));
    // The order inside the condition matters: startEnabled() is tested first, so the first seat is
    // read only when the start is open. The friend counts as shown when that seat's map says so.
    shots.expect(
        app.waitFor(
            [&] { return rooms.startEnabled() && rooms.seats().at(0).toMap().value(QStringLiteral("shown")).toBool(); },
            15000),
        "ludo friend");
    shots.take(app, QStringLiteral("MenuScene-private-joined"), 900);
    app.tap(QStringLiteral("Start"));
    app.waitFor([&] { return session(app).match().gameSceneStarted; }, 10000);
    app.settle(500);
    // The friend leaves through its own session, since reopenMenu takes only the first client out
    // of the room.
    session(friendApp).rooms().leaveRoom();
    reopenMenu(app, shots);

    app.tap(QStringLiteral("Play table 50000"));
    // The menu is dereferenced without a null test here and in the statement step, which relies on
    // reopenMenu having brought the menu scene back.
    app.waitFor([&] { return menu(app)->lowBalanceShown(); });
    shots.take(app, QStringLiteral("MenuScene-low-balance"));
    app.tap(QStringLiteral("OK"));
    app.settle();

    app.tap(QStringLiteral("Statement"));
    app.waitFor([&] { return menu(app)->statementShown(); });
    shots.take(app, QStringLiteral("MenuScene-statement"));
    closeAll(app);
    app.tap(QStringLiteral("Settings"));
    app.settle();
    app.tap(QStringLiteral("Vibrations"));
    shots.take(app, QStringLiteral("MenuScene-settings"));
    closeAll(app);
    app.tap(QStringLiteral("Profile"));
    app.settle();
    app.tap(QStringLiteral("Avatar 3"));
    shots.take(app, QStringLiteral("MenuScene-profile"));
    closeAll(app);
    app.tap(QStringLiteral("Shop"));
    app.settle();
    app.tap(QStringLiteral("Buy Motivate"));
    shots.take(app, QStringLiteral("MenuScene-shop"));
    app.tap(QStringLiteral("Emoji"));
    shots.take(app, QStringLiteral("MenuScene-shop-emoji"));
    closeAll(app);
    app.tap(QStringLiteral("Fortune wheel"));
    app.settle();
    app.tap(QStringLiteral("Spin"));
    // Both wheel pictures come from one spin, with no tap between them, so a change to the first
    // delay also shifts the moment of the second.
    shots.take(app, QStringLiteral("MenuScene-wheel-spinning"), 1500);
    shots.take(app, QStringLiteral("MenuScene-wheel"), 3200);
    closeAll(app);

    // The count goes into the store before the menu is reopened, and the picture follows without a
    // tap, so the window has to come up with the fresh menu.
    app.client().config().store().setInteger(QStringLiteral("GamesPlayed"), 8);
    reopenMenu(app, shots);
    shots.take(app, QStringLiteral("MenuScene-rate"));
    closeAll(app);
}
