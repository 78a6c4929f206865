/*
 * Takes a new client from the loading scene to the home, then walks through the home's panels, the
 * account and wallet screens and the table lists. The sign-in part has to run first, because the
 * lobby part starts on the home with the day's bonus still to be collected. Panels are closed
 * between sections, so each next button can be reached. The empty category comes last, as it
 * changes the server's game switches and opens the home again twice.
 */
#include "LobbyShots.h"

#include "AccountShots.h"

#include <QJsonObject>

void signInShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.settle(900);
    // The loading scene goes on to the sign-in by itself, so this picture adds no delay of its
    // own.
    shots.take(app, QStringLiteral("Loading_Scene"), 0);
    shots.expect(app.waitForScene(QStringLiteral("Login_Register")), "sign-in");
    shots.take(app, QStringLiteral("Login_Register"));
    app.tap(QStringLiteral("Sign Up"));
    shots.take(app, QStringLiteral("Login_Register-signup"));
    // This tap leads from the sign-up form back to the sign-in form. The tap of the same name
    // further down, after the fields are filled, sends the sign-in.
    app.tap(QStringLiteral("Login"));
    app.tap(QStringLiteral("Terms"));
    shots.take(app, QStringLiteral("Login_Register-terms"), 2500);
    app.tap(QStringLiteral("Close page"));
    app.settle(300);
    app.type(QStringLiteral("Mobile number"), server.mobile());
    app.type(QStringLiteral("Password"), server.password());
    app.tap(QStringLiteral("Login"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home");
    shots.expect(app.waitForControl(QStringLiteral("Collect")), "daily bonus");
    shots.take(app, QStringLiteral("DODAvudEduz-bonus"));
    // The bonus is closed without being collected, so that the lobby walk can collect it and show
    // the change.
    closeAll(app);
}

namespace {

// A category whose games are all switched off: its notice, whole.
void emptyCategoryShot(UiDriver &app, DevServer &server, Shots &shots)
{
    // The category becomes empty only when all three of its games are off, so they are switched
    // together.
    const auto switchCoinGames = [&](const char *value) {
        for (const char *game : {"head_tails", "seven_up_down", "jhandi_munda"})
            server.control(QStringLiteral("switch"),
                QJsonObject{
                    {QStringLiteral("name"), QLatin1String(game)}, {QStringLiteral("value"), QLatin1String(value)}});
    };
    switchCoinGames("0");
    // The home is opened anew so that it picks up the changed switches.
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home again");
    app.clearHome(1500);
    app.tap(QStringLiteral("Coin Games"));
    shots.expect(app.waitForControl(QStringLiteral("No games here right now")), "empty category");
    shots.take(app, QStringLiteral("DODAvudEduz-empty"));
    // The server goes on being used after this picture, so the games are switched on again, and
    // the home is reopened to show them.
    switchCoinGames("1");
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    app.waitForScene(QStringLiteral("DODAvudEduz"));
    app.clearHome(1500);
}

} // namespace

void lobbyShots(UiDriver &app, DevServer &server, Shots &shots)
{
    shots.take(app, QStringLiteral("DODAvudEduz"), 1000);
    app.tap(QStringLiteral("Rummy"));
    shots.take(app, QStringLiteral("DODAvudEduz-rummy"));
    app.tap(QStringLiteral("Settings"));
    shots.take(app, QStringLiteral("DODAvudEduz-settings"));
    app.tap(QStringLiteral("Terms & Conditions"));
    shots.take(app, QStringLiteral("DODAvudEduz-settings-terms"));
    closeAll(app);
    profileShots(app, server, shots);
    // The profile walk ends with the KYC form still open.
    closeAll(app);
    // Rummy was chosen for an earlier picture, so the full list of games is brought back here.
    app.tap(QStringLiteral("All"));
    app.tap(QStringLiteral("Notifications"));
    shots.take(app, QStringLiteral("DODAvudEduz-notifications"));
    closeAll(app);
    app.tap(QStringLiteral("Share"));
    shots.take(app, QStringLiteral("DODAvudEduz-share"));
    closeAll(app);
    app.tap(QStringLiteral("Support tickets"));
    shots.take(app, QStringLiteral("DODAvudEduz-tickets"));
    app.tap(QStringLiteral("New Ticket"));
    app.tap(QStringLiteral("Category Deposit"));
    app.type(QStringLiteral("Description"), QStringLiteral("My deposit of 500 has not arrived yet"));
    shots.take(app, QStringLiteral("DODAvudEduz-tickets-new"));
    app.tap(QStringLiteral("Send"));
    // The row's name is made up of the ticket's number, its text and its status. The text must
    // match what was typed above, and number 1 means that this has to be the user's first ticket.
    shots.expect(
        app.waitForControl(QStringLiteral("Ticket 1: My deposit of 500 has not arrived yet, Pending")), "ticket row");
    shots.take(app, QStringLiteral("DODAvudEduz-tickets-row"), 3500);
    closeAll(app);
    app.tap(QStringLiteral("Daily bonus"));
    app.tap(QStringLiteral("Collect"));
    app.settle(1200);
    // The panel is opened a second time to show the day as collected. The pause before it leaves
    // time for the collection to go through.
    app.tap(QStringLiteral("Daily bonus"));
    shots.expect(app.waitForControl(QStringLiteral("Day 1: 10, collected")), "collected day");
    shots.take(app, QStringLiteral("DODAvudEduz-bonus-collected"));
    closeAll(app);
    walletShots(app, shots);
    app.tap(QStringLiteral("Point Rummy"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table")), "table list");
    shots.expect(app.waitForControl(QStringLiteral("Join table 1")), "table rows");
    shots.take(app, QStringLiteral("Join_Table"));
    // The other games are reached from within the table list, so the scene stays open between
    // these pictures.
    app.tap(QStringLiteral("Pool Rummy"));
    app.waitForControl(QStringLiteral("Join table 1"));
    shots.take(app, QStringLiteral("Join_Table-pool"));
    app.tap(QStringLiteral("Teen Patti"));
    shots.take(app, QStringLiteral("Join_Table-teenpatti"));
    closeAll(app);
    emptyCategoryShot(app, server, shots);
}
