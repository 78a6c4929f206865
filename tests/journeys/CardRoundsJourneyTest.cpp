/*
 * Plays the Baccarat, Jackpot and Red & Black tables through the interface, with the DevServer's
 * clock and outcomes steered from the test. The first three tests share one path: openRound brings
 * the client to a fresh round with a forced winner, bet places 100 and returns what was posted,
 * and toastStarting ends the round and waits for the payout. The last test follows a round by
 * hand, because it needs the pause between rounds as well. The manager's properties tell when
 * betting is open and when cards are turned.
 */
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Signs in, opens the game from its home tile and waits for betting to open
// on a fresh round whose outcome is forced.
void openRound(UiDriver &app, DevServer &server, const QString &tile, const QString &scene, const QString &game,
    QJsonObject outcome)
{
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // nothing. A failure here ends the helper alone, and the calling test goes on to its own next
    // line.
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    app.type(QStringLiteral("Mobile number"), server.mobile());
    app.type(QStringLiteral("Password"), server.password());
    app.tap(QStringLiteral("Login"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // Panels may lie over the home's tiles, one on top of another. The count limits the loop, so a
    // panel that stays open cannot hold the test here forever.
    for (int i = 0; i < 4 && app.find(QStringLiteral("Close")); ++i) {
        app.tap(QStringLiteral("Close"));
        app.settle(450);
    }
    ASSERT_TRUE(app.tap(tile));
    ASSERT_TRUE(app.waitForScene(scene));
    server.control(QStringLiteral("round-clock"),
        QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("next")}});
    QObject *round = app.client().scenes().manager();
    ASSERT_TRUE(app.waitFor([&] { return round->property("gamestart").toBool(); }, 10000));
    app.settle(6500); // the decided round's reveal has run its course
    // The outcome is taken by value, so the game's name is added to a copy and callers pass just
    // the winning fields. It is sent after the earlier reveal has ended, so that it applies to the
    // round about to be bet on.
    outcome.insert(QStringLiteral("game"), game);
    server.control(QStringLiteral("force-outcome"), outcome);
}

// Bets one chip of 100 on an area; returns the fields the server received.
QList<QPair<QString, QString>> bet(UiDriver &app, DevServer &server, const QString &area, const QString &path)
{
    // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    // Waiting for a count of exactly one means this works for the first bet on a path; a second
    // call against the same server would run into the time limit. If nothing was posted the list
    // is empty, so callers check its size before they index it.
    EXPECT_TRUE(app.tap(QStringLiteral("Chip 100")));
    EXPECT_TRUE(app.tap(area));
    EXPECT_TRUE(app.waitFor([&] { return server.posts(path).size() == 1; }));
    const auto posts = server.posts(path);
    return posts.isEmpty() ? QList<QPair<QString, QString>>() : posts.first();
}

// Ends the round and waits for a toast that starts with text.
bool toastStarting(UiDriver &app, DevServer &server, const QString &game, const QString &text)
{
    // Moves the clock to the round's last moments; the limit of 20 seconds covers the rest of the
    // round and its reveal.
    server.control(QStringLiteral("round-clock"),
        QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("last")}});
    return app.waitFor(
        [&] {
            for (const QString &name : app.visibleNames()) {
                if (name.startsWith(text))
                    return true;
            }
            return false;
        },
        20000);
}

} // namespace

// A bet of 100 on BANKER takes the wallet from 10000 to 9900.00, and a win shows 195. The toast is
// matched letter by letter, with the spelling that this table shows.
TEST(CardRoundsJourney, BaccaratPaysABankerBet)
{
    DevServer server;
    UiDriver app(server);
    openRound(app, server, QStringLiteral("Baccarat"), QStringLiteral("Baccarat"), QStringLiteral("baccarat"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")}});
    const auto fields = bet(app, server, QStringLiteral("BANKER"), QStringLiteral("/api/Baccarat/place_bet"));
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[3], qMakePair(QStringLiteral("bet"), QStringLiteral("1")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("9900.00"); }));
    EXPECT_TRUE(
        toastStarting(app, server, QStringLiteral("baccarat"), QStringLiteral("congrdatulation!! You Won 195")));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// A pair pays 500 on a bet of 100. This test also checks that the client keeps the countdown going
// by answering the server's messages.
TEST(CardRoundsJourney, JackpotPaysAPair)
{
    DevServer server;
    UiDriver app(server);
    openRound(app, server, QStringLiteral("Jackpot"), QStringLiteral("JackPotTeenPatti"),
        QStringLiteral("jackpot_teen_patti"), QJsonObject{{QStringLiteral("winning"), QStringLiteral("2")}});
    const auto fields = bet(app, server, QStringLiteral("PAIR"), QStringLiteral("/api/jackpot/place_bet"));
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[3], qMakePair(QStringLiteral("bet"), QStringLiteral("2")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("9900.00"); }));
    // Every status, one a second, is answered with a timer request.
    const auto timerRequests = [&] {
        // Goes through the events the client has sent so far and counts the timer requests among
        // them. The log keeps growing, so a rate is measured as the difference between two counts.
        int n = 0;
        for (const QJsonValue &emitted : server.control(QStringLiteral("emits")).toArray())
            n += emitted[QStringLiteral("event")].toString() == QLatin1String("jackpot_timer");
        return n;
    };
    const int before = timerRequests();
    // At one status a second, 2.6 seconds hold at least two, wherever in the second the wait
    // begins.
    app.settle(2600);
    EXPECT_GE(timerRequests(), before + 2);
    EXPECT_TRUE(toastStarting(
        app, server, QStringLiteral("jackpot_teen_patti"), QStringLiteral("congratulation!! You Won 500")));
}

// The bet carries code 1, the same as the forced winner, and 100 on RED shows 190 won.
TEST(CardRoundsJourney, RedAndBlackPaysRed)
{
    DevServer server;
    UiDriver app(server);
    openRound(app, server, QStringLiteral("Red & Black"), QStringLiteral("RedBlack"), QStringLiteral("red_black"),
        QJsonObject{
            {QStringLiteral("winning"), QStringLiteral("1")}, {QStringLiteral("winning_rule"), QStringLiteral("1")}});
    const auto fields = bet(app, server, QStringLiteral("RED"), QStringLiteral("/api/RedBlack/place_bet"));
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[3], qMakePair(QStringLiteral("bet"), QStringLiteral("1")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("9900.00"); }));
    EXPECT_TRUE(
        toastStarting(app, server, QStringLiteral("red_black"), QStringLiteral("congratulation!! You Won 190")));
}

// A tap before betting opens is refused with a notice; a bet, its reveal and
// result follow, and the next round takes bets again.
TEST(CardRoundsJourney, BaccaratAndJackpotRefuseAnEarlyTapAndPlayOn)
{
    // One row for each game, so both go through the same steps. Baccarat's bet and result paths
    // are written with different capitals, so neither can be derived from the other.
    const struct
    {
        const char *tile, *scene, *game, *area, *path, *loser, *result;
    } games[] = {
        {"Baccarat", "Baccarat", "baccarat", "TIE", "/api/Baccarat/place_bet", "0", "/api/baccarat/get_result"},
        {"Jackpot", "JackPotTeenPatti", "jackpot_teen_patti", "SET", "/api/jackpot/place_bet", "1",
            "/api/jackpot/get_result"}};
    for (const auto &g : games) {
        // A new server and client for each game start the counts of posts at zero, which the
        // checks for none, one and two bets rely on.
        DevServer server;
        UiDriver app(server);
        ASSERT_TRUE(app.signIn(server));
        app.clearHome();
        ASSERT_TRUE(app.tap(QString::fromLatin1(g.tile)));
        ASSERT_TRUE(app.waitForScene(QString::fromLatin1(g.scene)));
        QObject *round = app.client().scenes().manager();
        const QString game = QString::fromLatin1(g.game);
        // The early tap needs a whole result pause ahead of it: a round that
        // opened after any reveal had ended, then run to its end. The scene may
        // have opened in a pause, or just as a reveal began.
        ASSERT_TRUE(app.waitFor(
            [&] { return round->property("gamestart").toBool() && round->property("faces").toStringList().isEmpty(); },
            20000))
            << g.game;
        server.control(QStringLiteral("round-clock"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("last")}});
        ASSERT_TRUE(app.waitFor([&] { return !round->property("gamestart").toBool(); }, 10000)) << g.game;
        // Betting has closed and the next round has not begun, so this tap must bring the notice
        // and no post.
        ASSERT_TRUE(app.tap(QString::fromLatin1(g.area)));
        EXPECT_TRUE(app.waitFor([&] {
            return app.client().services().toasts.text() == QLatin1String("Please wait for the round to start");
        })) << g.game;
        EXPECT_TRUE(server.posts(QString::fromLatin1(g.path)).isEmpty()) << g.game;
        server.control(QStringLiteral("round-clock"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("next")}});
        ASSERT_TRUE(app.waitFor([&] { return round->property("gamestart").toBool(); }, 15000)) << g.game;
        server.control(QStringLiteral("force-outcome"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("winning"), QString::fromLatin1(g.loser)}});
        const auto fields = bet(app, server, QString::fromLatin1(g.area), QString::fromLatin1(g.path));
        EXPECT_EQ(fields.size(), 5) << g.game;
        // Read before the round is run to its end, so that the wait below can ask for exactly one
        // more turn.
        const int flips = round->property("flips").toInt();
        server.control(QStringLiteral("round-clock"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("last")}});
        // This round's own reveal turns the cards once more.
        EXPECT_TRUE(app.waitFor([&] { return round->property("flips").toInt() == flips + 1; }, 15000)) << g.game;
        EXPECT_TRUE(app.waitFor([&] { return round->property("faces").toStringList().size() >= 3; }, 5000)) << g.game;
        EXPECT_TRUE(app.waitFor([&] { return !server.posts(QString::fromLatin1(g.result)).isEmpty(); }, 15000))
            << g.game;
        server.control(QStringLiteral("round-clock"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), QStringLiteral("next")}});
        ASSERT_TRUE(app.waitFor([&] { return round->property("gamestart").toBool(); }, 20000)) << g.game;
        // No chip is picked again: the 100 chosen in bet() still holds in the new round, and the
        // second post shows it.
        EXPECT_TRUE(app.tap(QString::fromLatin1(g.area)));
        EXPECT_TRUE(app.waitFor([&] { return server.posts(QString::fromLatin1(g.path)).size() == 2; })) << g.game;
    }
}
