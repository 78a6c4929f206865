/*
 * Plays the signed-in app against a local DevServer through what surrounds the games on the home
 * screen: the daily bonus, support tickets, the point rummy list, the seat check on entry, an
 * expired session and the referral share. Each test builds its own server and app and calls
 * reachHome first; those that don't need the bonus popup then shut it with clearHome before they
 * tap. Results are checked on both sides: controls, scenes and stored values in the app, and the
 * posts the server recorded.
 */
#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Gives the value of the first field with that name. A missing field comes back as "<absent>", so
// a test can tell it from a field sent with an empty value.
QString field(const QList<QPair<QString, QString>> &post, const QString &name)
{
    for (const auto &f : post) {
        if (f.first == name)
            return f.second;
    }
    return QStringLiteral("<absent>");
}

// Signs the seeded player in; the table scenes come later, so a bare stand-in
// shows that the lobby asked for one.
void reachHome(DevServer &server, UiDriver &app)
{
    app.client().registry().add(QStringLiteral("Rummy_13"), {QUrl(), Orientation::Landscape, nullptr});
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), server.mobile()));
    ASSERT_TRUE(app.type(QStringLiteral("Password"), server.password()));
    ASSERT_TRUE(app.tap(QStringLiteral("Login")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// Shuts whatever is open, one window at a time, until no Close control is found; with nothing open
// it does nothing. The pause lets a closed window go before the next look, which could otherwise
// find the same button again.
void closeAll(UiDriver &app)
{
    while (app.find(QStringLiteral("Close"))) {
        app.tap(QStringLiteral("Close"));
        app.settle(500);
    }
}

// The bonus popup opens by itself a second after the home; shut it and the
// notification banner under it.
void clearHome(UiDriver &app)
{
    // closeAll sees only what is on the screen now, so the popup must be up first; otherwise it
    // would open later, over the control a test is about to tap.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    closeAll(app);
}

} // namespace

TEST(LobbyExtrasJourney, CollectTheDailyBonusTheBalanceRisesAndThePopupStaysShutOnReturn)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver app(server);
    reachHome(server, app);
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Collect")));
    EXPECT_TRUE(app.find(QStringLiteral("Day 1: 10")));
    EXPECT_TRUE(app.find(QStringLiteral("Day 7: 100")));
    // Read before the tap, since the reply changes the wallet. Day 1 pays 10, so a wallet of 50
    // has to become exactly 60.
    const double before = app.client().config().GetWallet().toDouble();
    ASSERT_TRUE(app.tap(QStringLiteral("Collect")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet().toDouble() == before + 10; }));
    ASSERT_TRUE(app.waitFor([&] { return !app.find(QStringLiteral("Collect")); }));
    EXPECT_EQ(server.posts(QStringLiteral("/api/User/collect_welcome_bonus")).size(), 1);

    // Away to the table list and back: the check runs again and finds today taken.
    closeAll(app);
    // The first entry to the home has already asked once. Only a count above this one shows that
    // the return asked again.
    const auto checks = server.posts(QStringLiteral("/api/User/welcome_bonus")).size();
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/User/welcome_bonus")).size() > checks; }));
    // The request is out, but its reply still needs time to arrive; looking for the popup at once
    // would prove nothing.
    app.settle(800);
    EXPECT_FALSE(app.find(QStringLiteral("Collect")));

    // The bonus button still opens it, with the first day ticked.
    ASSERT_TRUE(app.tap(QStringLiteral("Daily bonus")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Day 1: 10, collected")));
    EXPECT_TRUE(app.find(QStringLiteral("Day 2: 20")));
}

TEST(LobbyExtrasJourney, RaiseATicketAndSeeItsRow)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RecordingDevice device;
    // A new QImage holds uninitialised pixels, hence the fill. The width of 8 is what the test
    // looks for in the uploaded picture.
    device.nextPicture = QImage(8, 8, QImage::Format_ARGB32);
    device.nextPicture.fill(Qt::red);
    UiDriver app(server, onDevice(device));
    reachHome(server, app);
    clearHome(app);

    ASSERT_TRUE(app.tap(QStringLiteral("Support tickets")));
    ASSERT_TRUE(app.tap(QStringLiteral("New Ticket")));
    ASSERT_TRUE(app.tap(QStringLiteral("Send")));
    // Leaves time for a wrongly sent post to reach the server before its absence is checked. The
    // form stays open, and the steps below fill it in.
    app.settle(300);
    EXPECT_TRUE(server.posts(QStringLiteral("/api/User/createTicket")).isEmpty()) << "an empty description is not sent";

    ASSERT_TRUE(app.tap(QStringLiteral("Category Deposit")));
    ASSERT_TRUE(app.type(QStringLiteral("Description"), QStringLiteral("My deposit did not arrive")));
    ASSERT_TRUE(app.tap(QStringLiteral("Add picture")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Change picture")));
    ASSERT_TRUE(app.tap(QStringLiteral("Send")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Ticket 1: My deposit did not arrive, Pending")));

    const auto posts = server.posts(QStringLiteral("/api/User/createTicket"));
    ASSERT_EQ(posts.size(), 1);
    // The names are kept in the order they were sent, so an extra, missing or moved field fails
    // the comparison.
    const QStringList names = [&] {
        QStringList out;
        for (const auto &f : posts[0])
            out << f.first;
        return out;
    }();
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("user_id"), QStringLiteral("token"), QStringLiteral("description"),
            QStringLiteral("category"), QStringLiteral("img")}));
    EXPECT_EQ(field(posts[0], QStringLiteral("category")), QStringLiteral("2"));
    // Undoes the upload: base64 text to bytes, bytes to image. Data that doesn't decode gives a
    // null image of width 0 and fails here.
    EXPECT_TRUE(
        QImage::fromData(QByteArray::fromBase64(field(posts[0], QStringLiteral("img")).toLatin1())).width() == 8);
    // The list was asked again after the ticket was made.
    EXPECT_GE(server.posts(QStringLiteral("/api/User/getTickets")).size(), 2);
}

TEST(LobbyExtrasJourney, JoinAPointRummyRow)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver app(server);
    reachHome(server, app);
    clearHome(app);

    // The two-player list answers late, after the six-player one asked next: the later choice stays.
    server.control(QStringLiteral("fault"),
        QJsonObject{{QStringLiteral("path"), QStringLiteral("/api/rummy/get_table_master")},
            {QStringLiteral("kind"), QStringLiteral("delay")}, {QStringLiteral("ms"), 900}});
    ASSERT_TRUE(app.tap(QStringLiteral("Point Rummy")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("6 Players")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 2")));
    // Outlasts the 900 ms delay, so the late two-player reply has come in and had its chance to
    // replace the rows before they are read.
    app.settle(1300);
    const QVariantList rows = app.client().scenes().manager()->property("rows").toList();
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(rows.isEmpty());
    for (const QVariant &row : rows)
        EXPECT_EQ(row.toStringList().value(2), QStringLiteral("6"));
    const auto lists = server.posts(QStringLiteral("/api/rummy/get_table_master"));
    ASSERT_GE(lists.size(), 2);
    // The check on entering the home posts to this path too, so the latest request is read rather
    // than one at a fixed place.
    EXPECT_EQ(field(lists.last(), QStringLiteral("no_of_players")), QStringLiteral("6"));

    ASSERT_TRUE(app.tap(QStringLiteral("Join table 2")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Rummy_13")));
    EXPECT_EQ(app.client().choices().rum.no_of_players, QStringLiteral("6"));
    EXPECT_EQ(app.client().choices().rum.boot_value, QStringLiteral("20"));
}

TEST(LobbyExtrasJourney, ASeatedPlayerIsSentToTheTableOnHomeEntry)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver app(server);
    reachHome(server, app);
    // The check on entry asks with no player count yet and finds no seat.
    ASSERT_TRUE(app.waitFor([&] { return !server.posts(QStringLiteral("/api/rummy/get_table_master")).isEmpty(); }));
    // The field has to be sent with an empty value; leaving it out would give "<absent>" and fail.
    EXPECT_EQ(
        field(server.posts(QStringLiteral("/api/rummy/get_table_master")).first(), QStringLiteral("no_of_players")),
        QString());
    EXPECT_EQ(app.scene(), QStringLiteral("DODAvudEduz"));

    // The seat is set after the first check, so only a new entry to the home can find it.
    server.control(QStringLiteral("seat"),
        QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()},
            {QStringLiteral("family"), QStringLiteral("point_rummy")},
            {QStringLiteral("boot_value"), QStringLiteral("40")},
            {QStringLiteral("no_of_players"), QStringLiteral("6")}, {QStringLiteral("seated"), true}});
    // A game screen returns to the home.
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Rummy_13")));
    // No row was tapped here: the 6 and the 40 can only come from the seat set on the server.
    EXPECT_EQ(app.client().choices().rum.no_of_players, QStringLiteral("6"));
    EXPECT_EQ(app.client().choices().rum.boot_value, QStringLiteral("40"));
}

TEST(LobbyExtrasJourney, AnExpiredSessionAtTheBonusErasesTheStoreAndStartsOver)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    UiDriver app(server);
    reachHome(server, app);
    clearHome(app);
    // The id is read while the app still holds it; the session's end empties it. The app learns of
    // the expiry from its next request, made by the bonus button.
    server.control(QStringLiteral("expire"), QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()}});
    ASSERT_TRUE(app.tap(QStringLiteral("Daily bonus")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    EXPECT_TRUE(app.client().config().GetId().isEmpty());
    EXPECT_TRUE(app.client().config().GetWallet().isEmpty());
}

TEST(LobbyExtrasJourney, ShareTheReferralTextThroughTelegramAppOrWeb)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    RecordingDevice device;
    UiDriver app(server, onDevice(device));
    reachHome(server, app);
    clearHome(app);
    ASSERT_TRUE(app.tap(QStringLiteral("Share")));
    ASSERT_TRUE(app.tap(QStringLiteral("Telegram")));
    // The first tap found no Telegram app and opened the web link; from here on the same button
    // must choose the app's own link.
    device.installed << QStringLiteral("org.telegram.messenger");
    ASSERT_TRUE(app.tap(QStringLiteral("Telegram")));
    const QStringList opened = device.calls.filter(QStringLiteral("open:"));
    ASSERT_EQ(opened.size(), 2);
    const QString code = app.client().config().text("referral_code");
    // An empty code would let the last check pass without the code being in the link.
    ASSERT_FALSE(code.isEmpty());
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("open:https://t.me/share/url?url="))) << qPrintable(opened[0]);
    EXPECT_TRUE(opened[1].startsWith(QStringLiteral("open:tg://msg?text="))) << qPrintable(opened[1]);
    // The text is encoded for a link, with a space as + and a colon as %3A, so "Use Refer code: "
    // is looked for in that form.
    EXPECT_TRUE(opened[1].contains(QStringLiteral("Use+Refer+code%3A+") + code)) << qPrintable(opened[1]);
}
