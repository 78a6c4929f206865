/*
 * Drives the crash game through its screen while the DevServer decides when a flight starts and
 * where it ends. The tests tap bets, cancels and cash-outs, then compare three views of the same
 * event: the state held by Aviator_Socket and its two slots, the posts that reached the socket
 * server's base, and the stored wallet. Bets meant for a flight have to be placed before its
 * take-off is called, since later ones wait for the flight after it.
 */
#include "Aviator_Socket.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString Place = QStringLiteral("/api/aviator/place_bet");
const QString Redeem = QStringLiteral("/api/aviator/redeem");
const QString Cancel = QStringLiteral("/api/aviator/cancelBet");

// Holds one server, one client and the scene's manager for a test. The server is declared before
// the app because the app is built from it, and members are built in declaration order. The game
// pointer stays null until open() succeeds, so the other helpers must not be called before that.
struct CrashJourney
{
    DevServer server;
    UiDriver app{server};
    Aviator_Socket *game = nullptr;

    bool open()
    {
        if (!app.signIn(server))
            return false;
        app.client().scenes().open(QStringLiteral("aviator"));
        if (!app.waitForScene(QStringLiteral("aviator")))
            return false;
        // The cast gives null if the scene's manager is of another type, and open() then fails
        // instead of waiting on it. A game id that is filled in shows that the server's first
        // round data has arrived.
        game = qobject_cast<Aviator_Socket *>(app.client().scenes().manager());
        return game && app.waitFor([this] { return !game->gameId().isEmpty(); });
    }
    // The next take-off now, with this crash point and flight time.
    bool takeOff(double time, double sec)
    {
        // The outcome goes out before the clock is moved, so that the flight about to start
        // already has it.
        server.control(
            QStringLiteral("crash-outcome"), QJsonObject{{QStringLiteral("time"), time}, {QStringLiteral("sec"), sec}});
        server.control(QStringLiteral("crash-clock"), QJsonObject{{QStringLiteral("to"), QStringLiteral("takeoff")}});
        return app.waitFor([this] { return game->phase() == Aviator_Socket::Flying; });
    }
    bool crashed(int ms = 15000)
    {
        return app.waitFor([this] { return game->phase() == Aviator_Socket::Crashed; }, ms);
    }
    // The bets, cancels and cash-outs go to the socket server's base.
    qsizetype posts(const QString &path) { return server.socketPosts(path).size(); }
    // Gives an empty string for a field that was not sent; read as a number that is 0, so a
    // missing amount fails the check on the multiplier.
    static QString field(const QList<QPair<QString, QString>> &fields, const QString &name)
    {
        for (const auto &[key, value] : fields) {
            if (key == name)
                return value;
        }
        return {};
    }
};

} // namespace

// Both slots bet; one cashes out at the multiplier on screen, the other is
// lost with the flight; the lists, the crash points and the balance follow.
TEST(AviatorJourney, OneSlotCashesOutAndTheOtherIsLost)
{
    CrashJourney j;
    ASSERT_TRUE(j.open());
    ASSERT_TRUE(j.app.tap(QStringLiteral("Bet 1")));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Bet 2")));
    ASSERT_TRUE(j.app.waitForControl(QStringLiteral("Cancel 1")));
    ASSERT_TRUE(j.app.waitForControl(QStringLiteral("Cancel 2")));
    ASSERT_TRUE(j.takeOff(5, 8));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->multiplier() >= 1.3; }));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Cash out 1")));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->slot1()->resultText().startsWith(QLatin1String("You won")); }));
    const auto redeem = j.server.socketPosts(Redeem).first();
    const double multiplier = CrashJourney::field(redeem, QStringLiteral("amount")).toDouble();
    EXPECT_GE(multiplier, 1.3);
    EXPECT_EQ(CrashJourney::field(redeem, QStringLiteral("game_id")), j.game->gameId()); // the latest id
    // Slot 1 stakes 20, so cashing out at 1.35 reads "You won 27": the 'g' format drops trailing
    // zeros.
    EXPECT_EQ(j.game->slot1()->resultText(), QStringLiteral("You won ") + QString::number(20 * multiplier, 'g', 12));

    ASSERT_TRUE(j.crashed());
    // The crash replaces the text on slot 1 too, although it has cashed out, so the winning text
    // has to be read before this point.
    EXPECT_EQ(j.game->slot1()->resultText(), QStringLiteral("You Lost!!! Better Luck next time..."));
    EXPECT_EQ(j.game->amount(), QStringLiteral("5.00x"));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->phase() == Aviator_Socket::Waiting; }));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->crashPoints().value(0) == QLatin1String("5.00"); }));
    ASSERT_TRUE(j.app.tap(QStringLiteral("My Bets")));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->myCount() == QLatin1String("2"); }));
    // The two stakes come to 1020, slot 1's 20 and 1000 on slot 2, and only slot 1 is paid. With a
    // cash-out at 1.35 that is 10000 - 1020 + 27, or "9007.00".
    const QString expected = QString::number(10000 - 1020 + 20 * multiplier, 'f', 2);
    EXPECT_TRUE(j.app.waitFor([&] { return j.app.client().config().GetWallet() == expected; }));
    EXPECT_TRUE(j.app.waitForControl(QStringLiteral("Balance ") + j.game->balance()));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(j.app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// A bet placed mid-flight waits through the crash of the other slot's bet
// and cashes out on the next flight; a cancel gives the stake back; the
// automatic bet places once after each crash.
TEST(AviatorJourney, BetsWaitThroughACrashCancelAndAutoBet)
{
    CrashJourney j;
    ASSERT_TRUE(j.open());
    ASSERT_TRUE(j.app.tap(QStringLiteral("Bet 1")));
    ASSERT_TRUE(j.app.waitForControl(QStringLiteral("Cancel 1")));
    ASSERT_TRUE(j.takeOff(1.5, 4));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Bet 2")));
    ASSERT_TRUE(j.app.waitForControl(QStringLiteral("Cancel 2")));
    ASSERT_TRUE(j.crashed());
    EXPECT_EQ(j.game->slot2()->state(), BetSlot::Waiting);
    EXPECT_EQ(j.game->slot1()->resultText(), QStringLiteral("You Lost!!! Better Luck next time..."));

    ASSERT_TRUE(j.takeOff(4, 8));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Cash out 2")));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->slot2()->resultText().startsWith(QLatin1String("You won")); }));
    ASSERT_TRUE(j.crashed());

    const QString before = j.app.client().config().GetWallet();
    ASSERT_TRUE(j.app.tap(QStringLiteral("Bet 1")));
    ASSERT_TRUE(j.app.tap(QStringLiteral("Cancel 1")));
    ASSERT_TRUE(j.app.waitFor([&] { return j.posts(Cancel) == 1 && !j.game->slot1()->pending(); }));
    EXPECT_EQ(j.game->slot1()->state(), BetSlot::Idle);
    // Compared as numbers, because the same balance can be written with or without decimals.
    EXPECT_TRUE(j.app.waitFor([&] { return j.app.client().config().GetWallet().toDouble() == before.toDouble(); }));

    ASSERT_TRUE(j.app.tap(QStringLiteral("Auto bet 1")));
    // Counted after the switch is tapped and before the flight, so that the bets counted below are
    // those that follow the two crashes.
    const qsizetype placed = j.posts(Place);
    ASSERT_TRUE(j.takeOff(1.2, 2));
    ASSERT_TRUE(j.app.waitFor([&] { return j.game->slot1()->state() == BetSlot::Waiting; }, 15000));
    // The pause gives a repeated bet time to show up; the count must still have grown by just one.
    j.app.settle(1500);
    EXPECT_EQ(j.posts(Place), placed + 1);
    ASSERT_TRUE(j.takeOff(1.2, 2));
    EXPECT_EQ(j.game->slot1()->state(), BetSlot::Flying);
    ASSERT_TRUE(j.app.waitFor([&] { return j.posts(Place) == placed + 2; }, 15000));
    j.app.settle(1500);
    EXPECT_EQ(j.posts(Place), placed + 2);
}
