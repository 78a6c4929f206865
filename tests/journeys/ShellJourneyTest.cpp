/*
 * Drives the whole app through its user interface against a development server, covering sign-up,
 * the home's category filters, the empty-category notice, and the session and music settings. Each
 * test starts its own server, which outlives the drivers made on it. A restart is played by ending
 * one driver's block and building another driver on the same temporary data directory, so whatever
 * the second run knows came from disk or from the server. Server switches and session expiry are
 * set before the driver that should meet them is built.
 */
#include "UiDriver.h"

#include <QFile>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wrapped in a void function because the fatal assertions of GoogleTest can't be used in one that
// returns a value.
void signIn(UiDriver &app, DevServer &server)
{
    ASSERT_TRUE(app.signIn(server));
}

void closeNotice(UiDriver &app)
{
    app.clearHome();
}

} // namespace

// Sign up with a wrong, then the right code; restart and reach home without signing in.
TEST(ShellJourney, SignUpWithTheCodeThenStaySignedIn)
{
    DevServer server;
    ASSERT_TRUE(server.running());
    // Declared outside the inner block so that the directory outlives the first driver; it is
    // deleted with this object at the end of the test.
    QTemporaryDir data;
    {
        UiDriver app(server, {data.path()});
        ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
        ASSERT_TRUE(app.tap(QStringLiteral("Sign Up")));
        ASSERT_TRUE(app.type(QStringLiteral("Your name"), QStringLiteral("Meera")));
        ASSERT_TRUE(app.type(QStringLiteral("Mobile number"), QStringLiteral("9123456780")));
        ASSERT_TRUE(app.type(QStringLiteral("Password"), QStringLiteral("secret99")));
        ASSERT_TRUE(app.tap(QStringLiteral("Send Code")));
        ASSERT_TRUE(app.waitForControl(QStringLiteral("One-time code")));
        ASSERT_TRUE(app.type(QStringLiteral("One-time code"), QStringLiteral("9999")));
        ASSERT_TRUE(app.tap(QStringLiteral("Verify and Sign Up")));
        // Waits for the register request with 9999 to reach the server while the button still
        // stands. Checking the scene straight after the tap could pass before anything had been
        // sent.
        EXPECT_TRUE(app.waitFor([&] {
            return app.find(QStringLiteral("Verify and Sign Up"))
                && server.posts(QStringLiteral("/api/User/register")).size() == 1;
        }));
        EXPECT_EQ(app.scene(), QStringLiteral("Login_Register"));
        QQuickItem *code = app.find(QStringLiteral("One-time code"));
        ASSERT_TRUE(code);
        // The second attempt starts from an empty field, so nothing of 9999 can go out with the
        // server's code.
        code->setProperty("text", QString());
        ASSERT_TRUE(app.type(QStringLiteral("One-time code"), server.otp()));
        ASSERT_TRUE(app.tap(QStringLiteral("Verify and Sign Up")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        const auto registers = server.posts(QStringLiteral("/api/User/register"));
        // One request for the refused code and one for the accepted one; the field check below
        // reads the accepted one.
        ASSERT_EQ(registers.size(), 2);
        QStringList names;
        for (const auto &field : registers.last())
            names << field.first;
        // List equality also compares order, so a form field that is added, lost or moved fails
        // here.
        EXPECT_EQ(names,
            (QStringList{QStringLiteral("name"), QStringLiteral("mobile"), QStringLiteral("password"),
                QStringLiteral("type"), QStringLiteral("otp_id"), QStringLiteral("otp"), QStringLiteral("gender"),
                QStringLiteral("app"), QStringLiteral("referral_code")}));
    }
    UiDriver again(server, {data.path()});
    EXPECT_TRUE(again.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_TRUE(
        again.waitForControl(QStringLiteral("Meera")) || again.visibleNames().contains(QStringLiteral("Profile")));
}

// Log in, filter the categories, open the offered games and come back; a
// switched-off game has no tile.
TEST(ShellJourney, CategoriesAndTilesFollowTheSwitches)
{
    DevServer server;
    // Switched off before the app starts, so the home is built without the game rather than having
    // to drop a tile.
    server.control(QStringLiteral("switch"),
        QJsonObject{{QStringLiteral("name"), QStringLiteral("poker")}, {QStringLiteral("value"), QStringLiteral("0")}});
    UiDriver app(server);
    signIn(app, server);
    closeNotice(app);
    // Waiting for a tile that is switched on proves the shelf is filled; on a home still loading,
    // the absence checks below would pass for nothing.
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Andar Bahar")));
    EXPECT_FALSE(app.find(QStringLiteral("Poker")));
    EXPECT_FALSE(app.find(QStringLiteral("Lottery"))); // coming soon tiles are switched off
    ASSERT_TRUE(app.tap(QStringLiteral("Rummy")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Point Rummy")));
    EXPECT_FALSE(app.find(QStringLiteral("Andar Bahar")));
    ASSERT_TRUE(app.tap(QStringLiteral("Coin Games")));
    EXPECT_TRUE(app.waitForControl(QStringLiteral("Head & Tail")));
    EXPECT_FALSE(app.find(QStringLiteral("Point Rummy")));
    // The Rummy filter took the Andar Bahar tile away, so the shelf goes back to All before that
    // tile is tapped.
    ASSERT_TRUE(app.tap(QStringLiteral("All")));
    ASSERT_TRUE(app.tap(QStringLiteral("Andar Bahar")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// A category with no game switched on says so, whole, at every window size
// the app is checked at: the notice lies inside the shelf it stands for.
TEST(ShellJourney, AnEmptyCategoryShowsItsNoticeWholeAtEverySize)
{
    DevServer server;
    // The notice needs every game of the category off. A game added to Coin Games has to be
    // switched off here too, or its tile takes the notice's place.
    for (const char *game : {"head_tails", "seven_up_down", "jhandi_munda"})
        server.control(QStringLiteral("switch"),
            QJsonObject{{QStringLiteral("name"), QLatin1String(game)}, {QStringLiteral("value"), QStringLiteral("0")}});
    UiDriver app(server);
    signIn(app, server);
    closeNotice(app);
    ASSERT_TRUE(app.tap(QStringLiteral("Coin Games")));
    const QString notice = QStringLiteral("No games here right now");
    ASSERT_TRUE(app.waitForControl(notice));
    // The sizes differ in shape as well as in width: 16:9, 20:9 and 4:3.
    for (const QSize size : {QSize(1280, 720), QSize(1600, 720), QSize(1024, 768)}) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        app.window()->resize(size);
        app.settle(300);
        QQuickItem *text = app.find(notice);
        ASSERT_TRUE(text);
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        // The item's box and its painted text can differ in size, so the text is measured by its
        // content size, in scene coordinates like the box.
        const QRectF ink = text->mapRectToScene(QRectF(
            QPointF(), QSizeF(text->property("contentWidth").toReal(), text->property("contentHeight").toReal())));
        // Checked apart from the geometry, because shortened text reports the size of what is left
        // and could fit while words are missing.
        EXPECT_FALSE(text->property("truncated").toBool());
        // The words, wherever they are aligned in the box, fall inside every
        // clipping item above them and inside the window.
        QRectF shown(QPointF(0, 0), QSizeF(app.window()->size()));
        // Starts at the parent, so a clip on the text itself is not counted. Each clipping
        // ancestor can only shrink the visible area, and an empty area contains no words.
        for (QQuickItem *at = text->parentItem(); at; at = at->parentItem()) {
            if (at->clip())
                shown &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        }
        // Takes the words as centred across the box and starting at its top: a box at x 340, 600
        // wide, with 400 of text puts them at 440. Text wider than its box gets a left edge
        // outside it.
        const qreal left = box.left() + (box.width() - ink.width()) / 2;
        const QRectF words(left, box.top(), ink.width(), ink.height());
        EXPECT_TRUE(shown.contains(words))
            << "words " << words.x() << "," << words.width() << " shown " << shown.x() << "," << shown.width();
    }
}

// Expire the session, restart, sign in again, mute the music, restart (still
// muted), log out.
TEST(ShellJourney, ExpiredSessionMutedMusicAndLogout)
{
    DevServer server;
    QTemporaryDir data;
    {
        UiDriver app(server, {data.path()});
        signIn(app, server);
        // The session token is kept apart from the plain store.
        const QString token = app.client().config().GetToken();
        // The search of the store means something only if there is a token to look for.
        ASSERT_FALSE(token.isEmpty());
        QFile store(data.filePath(QStringLiteral("store.json")));
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        EXPECT_FALSE(store.readAll().contains(token.toUtf8()));
    }
    // Sent between two runs, while no driver is alive, so the next start meets the expiry with the
    // data saved before it.
    server.control(QStringLiteral("expire"), QJsonObject{{QStringLiteral("user_id"), QStringLiteral("101")}});
    {
        UiDriver app(server, {data.path()});
        signIn(app, server);
        closeNotice(app);
        ASSERT_TRUE(app.tap(QStringLiteral("Music")));
        // Muted is kept as an empty setting and playing as "on", the value checked after the
        // logout.
        EXPECT_EQ(app.client().config().GetMusic(), QString());
    }
    {
        UiDriver app(server, {data.path()});
        // There is no sign-in in this run: the home has to come from the session saved by the run
        // before.
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        ASSERT_TRUE(app.waitForControl(QStringLiteral("Music")));
        // The control is checked when the music is off, the reverse of musicOn() on the next line.
        EXPECT_TRUE(app.find(QStringLiteral("Music"))->property("checked").toBool());
        EXPECT_FALSE(app.client().services().audio.musicOn());
        closeNotice(app);
        ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
        ASSERT_TRUE(app.tap(QStringLiteral("Logout")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
        EXPECT_EQ(app.client().config().GetId(), QString());
        EXPECT_EQ(app.client().config().GetToken(), QString());
        // Logging out never leaves the next player muted.
        EXPECT_EQ(app.client().config().GetMusic(), QStringLiteral("on"));
    }
}
