// Drives the real app through its scenes and panels against the development
// server and writes a PNG of each into the folder given as the argument.
#include "DepositShots.h"
#include "LudoBoardShots.h"
#include "LudoShots.h"
#include "PredictionShots.h"
#include "RummyShots.h"
#include "SeriesShots.h"
#include "Shots.h"
#include "TablesShots.h"
#include "TournamentShots.h"
#include "UiDriver.h"
#include "WheelShots.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>

#include <cstdio>

namespace {

// The wallet: add cash with its method dialog, the withdraw panel's views and
// the history lists.
void walletShots(UiDriver &app, Shots &shots)
{
    app.tap(QStringLiteral("Add Cash"));
    shots.expect(app.waitForControl(QStringLiteral("Plan 100")), "plans");
    shots.take(app, QStringLiteral("DODAvudEduz-addcash"));
    app.tap(QStringLiteral("Plan 500"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-methods"));
    app.tap(QStringLiteral("Close payment methods"));
    app.tap(QStringLiteral("Purchases"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-purchases-empty"), 1200);
    app.tap(QStringLiteral("Payment status"));
    app.tap(QStringLiteral("Check status"));
    shots.take(app, QStringLiteral("DODAvudEduz-addcash-status"), 1200);
    closeAll(app);
    app.tap(QStringLiteral("Withdraw"));
    shots.expect(app.waitForControl(QStringLiteral("Withdraw ₹ 500.00")), "redeem options");
    shots.take(app, QStringLiteral("DODAvudEduz-redeem"), 1500);
    app.tap(QStringLiteral("Withdraw ₹ 100.00"));
    shots.expect(app.waitForControl(QStringLiteral("OK")), "withdrawal message");
    shots.take(app, QStringLiteral("DODAvudEduz-redeem-accepted"));
    app.tap(QStringLiteral("OK"));
    shots.take(app, QStringLiteral("DODAvudEduz-withdrawlogs"), 1200);
    closeAll(app);
    app.tap(QStringLiteral("History"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-statement"), 1200);
    app.tap(QStringLiteral("Deposit bonus"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-deposit"), 1200);
    app.tap(QStringLiteral("Withdrawals"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-withdrawals"), 1200);
    app.tap(QStringLiteral("Game history"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-games"), 1200);
    app.tap(QStringLiteral("Andar Bahar"));
    shots.take(app, QStringLiteral("DODAvudEduz-history-andarbahar"), 1200);
    closeAll(app);
}

// The profile panel and each of its account forms.
void profileShots(UiDriver &app, DevServer &server, Shots &shots)
{
    app.tap(QStringLiteral("Profile"));
    const auto idle = [&] { return !app.find(QStringLiteral("Please wait")); };
    shots.expect(app.waitFor(idle), "profile");
    shots.take(app, QStringLiteral("DODAvudEduz-profile"));
    app.tap(QStringLiteral("Edit Profile"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-edit"));
    app.tap(QStringLiteral("Choose Avatar"));
    app.settle(600);
    app.tap(QStringLiteral("Avatar avatar_2.png"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-avatars"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Bank Details"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-bank"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Crypto Token"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-crypto"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("Change Password"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-password"));
    app.tap(QStringLiteral("Back"));
    app.tap(QStringLiteral("KYC"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-kyc"));
    server.control(QStringLiteral("kyc"),
        QJsonObject{{QStringLiteral("user_id"), app.client().config().GetId()},
            {QStringLiteral("status"), QStringLiteral("2")}});
    app.tap(QStringLiteral("Close"));
    app.settle(500);
    app.tap(QStringLiteral("Profile"));
    shots.expect(app.waitFor(idle), "profile again");
    app.tap(QStringLiteral("KYC"));
    shots.take(app, QStringLiteral("DODAvudEduz-profile-kyc-rejected"));
}

// A card round: betting open with chips on the table, then the reveal.
void cardRoundShots(UiDriver &app, DevServer &server, Shots &shots, const QString &scene, const QString &game,
    const QJsonObject &outcome, const QStringList &taps)
{
    app.client().scenes().open(scene);
    shots.expect(app.waitForScene(scene), qPrintable(scene));
    const QJsonObject named{{QStringLiteral("game"), game}};
    QJsonObject next = named;
    next.insert(QStringLiteral("to"), QStringLiteral("next"));
    server.control(QStringLiteral("round-clock"), next);
    QJsonObject forced = outcome;
    forced.insert(QStringLiteral("game"), game);
    server.control(QStringLiteral("force-outcome"), forced);
    QObject *round = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return round->property("gamestart").toBool(); }, 8000), "betting open");
    app.settle(6500); // the decided round's reveal has run its course
    for (const QString &tap : taps)
        app.tap(tap);
    shots.take(app, scene, 5000);
    QJsonObject last = named;
    last.insert(QStringLiteral("to"), QStringLiteral("last"));
    server.control(QStringLiteral("round-clock"), last);
    shots.expect(app.waitFor([&] { return !round->property("faces").toStringList().isEmpty(); }, 10000), "reveal");
    shots.take(app, scene + QStringLiteral("-reveal"), 1100); // the winner lit
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    Shots shots{QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots")), 0, {}};
    shots.folder.mkpath(QStringLiteral("."));

    DevServer server;
    if (!server.running()) {
        std::printf("screenshots: the development server did not start\n");
        return 1;
    }
    // A second argument "ludo" takes the ludo menu's screens only.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("ludo")) {
        UiDriver app(server);
        shots.expect(app.signIn(server), "sign-in");
        ludoMenuShots(app, server, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    // A second argument "deposits" takes the deposit screens only.
    depositShots(server, shots);
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("deposits"))
        return shots.failures == 0 ? 0 : 1;
    UiDriver app(server);
    // A second argument "wheels" pictures only the coin, dice and wheel rounds,
    // a third only the scene it names.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("wheels")) {
        if (argc > 3)
            shots.only = QString::fromLocal8Bit(argv[3]);
        shots.expect(app.signIn(server), "sign-in");
        wheelShots(app, server, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("ludo-board")) {
        shots.expect(app.signIn(server), "sign-in");
        ludoBoardShots(app, server, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    // A second argument "tables" takes the teen patti and poker screens only.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("tables")) {
        shots.expect(app.signIn(server), "sign-in");
        pokerShots(app, shots);
        teenPattiShots(app, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("rooms")) {
        shots.expect(app.signIn(server), "sign-in");
        roomShots(app, server, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    app.settle(900);
    shots.take(app, QStringLiteral("Loading_Scene"), 0);
    shots.expect(app.waitForScene(QStringLiteral("Login_Register")), "sign-in");
    shots.take(app, QStringLiteral("Login_Register"));
    app.tap(QStringLiteral("Sign Up"));
    shots.take(app, QStringLiteral("Login_Register-signup"));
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
    closeAll(app);
    // A second argument "series" takes the deal, pool and tournament rummy screens only.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("series")) {
        tournamentShots(app, server, shots);
        dealShots(app, server, shots);
        poolShots(app, server, shots);
        return shots.failures == 0 ? 0 : 1;
    }
    shots.take(app, QStringLiteral("DODAvudEduz"), 1000);
    app.tap(QStringLiteral("Rummy"));
    shots.take(app, QStringLiteral("DODAvudEduz-rummy"));
    app.tap(QStringLiteral("Settings"));
    shots.take(app, QStringLiteral("DODAvudEduz-settings"));
    app.tap(QStringLiteral("Terms & Conditions"));
    shots.take(app, QStringLiteral("DODAvudEduz-settings-terms"));
    closeAll(app);
    profileShots(app, server, shots);
    closeAll(app);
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
    shots.expect(
        app.waitForControl(QStringLiteral("Ticket 1: My deposit of 500 has not arrived yet, Pending")), "ticket row");
    shots.take(app, QStringLiteral("DODAvudEduz-tickets-row"), 3500);
    closeAll(app);
    app.tap(QStringLiteral("Daily bonus"));
    app.tap(QStringLiteral("Collect"));
    app.settle(1200);
    app.tap(QStringLiteral("Daily bonus"));
    shots.expect(app.waitForControl(QStringLiteral("Day 1: 10, collected")), "collected day");
    shots.take(app, QStringLiteral("DODAvudEduz-bonus-collected"));
    closeAll(app);
    walletShots(app, shots);
    app.tap(QStringLiteral("Point Rummy"));
    shots.expect(app.waitForScene(QStringLiteral("Join_Table")), "table list");
    shots.expect(app.waitForControl(QStringLiteral("Join table 1")), "table rows");
    shots.take(app, QStringLiteral("Join_Table"));
    app.tap(QStringLiteral("Pool Rummy"));
    app.waitForControl(QStringLiteral("Join table 1"));
    shots.take(app, QStringLiteral("Join_Table-pool"));
    app.tap(QStringLiteral("Teen Patti"));
    shots.take(app, QStringLiteral("Join_Table-teenpatti"));
    closeAll(app);

    // Andar Bahar: betting open with the bots' chips, then the reveal.
    const QJsonObject andarBahar{{QStringLiteral("game"), QStringLiteral("andar_bahar")}};
    app.client().scenes().open(QStringLiteral("AndarBahar_NewSecene"));
    shots.expect(app.waitForScene(QStringLiteral("AndarBahar_NewSecene")), "andar bahar");
    QJsonObject next = andarBahar;
    next.insert(QStringLiteral("to"), QStringLiteral("next"));
    server.control(QStringLiteral("round-clock"), next);
    QJsonObject forced = andarBahar;
    forced.insert(QStringLiteral("winning"), QStringLiteral("1"));
    server.control(QStringLiteral("force-outcome"), forced);
    app.waitForControl(QStringLiteral("Place your bets"), 8000);
    app.tap(QStringLiteral("Chip 100"));
    app.tap(QStringLiteral("BAHAR"));
    app.tap(QStringLiteral("Chip 50"));
    app.tap(QStringLiteral("ANDAR"));
    shots.take(app, QStringLiteral("AndarBahar_NewSecene"), 5000);
    QJsonObject last = andarBahar;
    last.insert(QStringLiteral("to"), QStringLiteral("last"));
    server.control(QStringLiteral("round-clock"), last);
    QObject *round = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return !round->property("dealt").toStringList().isEmpty(); }, 10000), "reveal");
    shots.take(app, QStringLiteral("AndarBahar_NewSecene-reveal"), 3600);
    shots.expect(app.waitFor([&] { return round->property("toastShown").toBool(); }, 6000), "result");
    shots.take(app, QStringLiteral("AndarBahar_NewSecene-result"), 300);
    app.tap(QStringLiteral("Results history"));
    shots.take(app, QStringLiteral("AndarBahar_NewSecene-history"));
    closeAll(app);
    app.tap(QStringLiteral("Add Cash"));
    shots.take(app, QStringLiteral("AndarBahar_NewSecene-addcash"));
    closeAll(app);
    // The bets just placed, in the history panel over the table.
    app.client().services().panels.open(QStringLiteral("History"),
        {{QStringLiteral("activegamenames"), QStringList{QStringLiteral("Aviator"), QStringLiteral("andar_bahar")}}});
    app.tap(QStringLiteral("Game history"));
    app.tap(QStringLiteral("Andar Bahar"));
    shots.take(app, QStringLiteral("AndarBahar_NewSecene-wallet-history"), 1200);
    closeAll(app);

    // Dragon vs Tiger: betting open, the two cards turned, the history.
    const QJsonObject dragonTiger{{QStringLiteral("game"), QStringLiteral("dragon_tiger")}};
    app.client().scenes().open(QStringLiteral("DNT"));
    shots.expect(app.waitForScene(QStringLiteral("DNT")), "dragon tiger");
    QJsonObject dtNext = dragonTiger;
    dtNext.insert(QStringLiteral("to"), QStringLiteral("next"));
    server.control(QStringLiteral("round-clock"), dtNext);
    QJsonObject dtForced = dragonTiger;
    dtForced.insert(QStringLiteral("winning"), QStringLiteral("0"));
    server.control(QStringLiteral("force-outcome"), dtForced);
    app.waitForControl(QStringLiteral("Place your bets"), 8000);
    app.tap(QStringLiteral("Chip 100"));
    app.tap(QStringLiteral("DRAGON"));
    app.tap(QStringLiteral("Chip 50"));
    app.tap(QStringLiteral("TIE"));
    shots.take(app, QStringLiteral("DNT"), 5000);
    QJsonObject dtLast = dragonTiger;
    dtLast.insert(QStringLiteral("to"), QStringLiteral("last"));
    server.control(QStringLiteral("round-clock"), dtLast);
    QObject *dt = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return dt->property("blinkArea").toInt() >= 0; }, 12000), "dragon tiger winner");
    shots.take(app, QStringLiteral("DNT-reveal"), 300);
    shots.expect(app.waitFor([&] { return dt->property("toastShown").toBool(); }, 6000), "dragon tiger result");
    shots.take(app, QStringLiteral("DNT-result"), 300);
    app.tap(QStringLiteral("Results history"));
    shots.take(app, QStringLiteral("DNT-history"));

    // The local round: bets on the device, then the dealt pair.
    app.client().scenes().open(QStringLiteral("DNTLocal"));
    shots.expect(app.waitForScene(QStringLiteral("DNTLocal")), "dragon tiger local");
    app.waitForControl(QStringLiteral("Place your bets"), 8000);
    app.tap(QStringLiteral("Chip 100"));
    app.tap(QStringLiteral("TIGER"));
    shots.take(app, QStringLiteral("DNTLocal"), 5000);
    QObject *local = app.client().scenes().manager();
    shots.expect(app.waitFor([&] { return local->property("blinkArea").toInt() >= 0; }, 16000), "local reveal");
    shots.take(app, QStringLiteral("DNTLocal-reveal"), 600);
    closeAll(app);

    const auto chip = [](const char *value) -> QString { return QStringLiteral("Chip ") + QLatin1String(value); };
    cardRoundShots(app, server, shots, QStringLiteral("Baccarat"), QStringLiteral("baccarat"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")}},
        {chip("100"), QStringLiteral("BANKER"), chip("50"), QStringLiteral("PLAYER PAIR"), QStringLiteral("TIE")});
    cardRoundShots(app, server, shots, QStringLiteral("JackPotTeenPatti"), QStringLiteral("jackpot_teen_patti"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("2")}},
        {chip("100"), QStringLiteral("PAIR"), chip("10"), QStringLiteral("HIGH CARD")});
    cardRoundShots(app, server, shots, QStringLiteral("RedBlack"), QStringLiteral("red_black"),
        QJsonObject{
            {QStringLiteral("winning"), QStringLiteral("1")}, {QStringLiteral("winning_rule"), QStringLiteral("2")}},
        {chip("100"), QStringLiteral("RED"), chip("50"), QStringLiteral("PAIR")});
    predictionShots(app, server, shots);
    roomShots(app, server, shots);
    wheelShots(app, server, shots);
    teenPattiShots(app, shots);
    pokerShots(app, shots);
    rummyShots(app, server, shots);
    dealShots(app, server, shots);
    poolShots(app, server, shots);
    tournamentShots(app, server, shots);
    ludoMenuShots(app, server, shots);
    ludoBoardShots(app, server, shots);
    return shots.failures == 0 ? 0 : 1;
}
