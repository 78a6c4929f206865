#include "CoinTable.h"
#include "DNTManager.h"
#include "UiDriver.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

void signIn(DevServer &server, UiDriver &app)
{
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Login_Register")));
    app.type(QStringLiteral("Mobile number"), server.mobile());
    app.type(QStringLiteral("Password"), server.password());
    app.tap(QStringLiteral("Login"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

bool shows(UiDriver &app, const QString &start)
{
    for (const QString &name : app.visibleNames()) {
        if (name.startsWith(start))
            return true;
    }
    return false;
}

QStringList values(const QList<std::pair<QString, QString>> &fields)
{
    QStringList out;
    for (const auto &[name, value] : fields)
        out << name + QLatin1Char('=') + value;
    return out;
}

// This process's resident memory in MiB.
qint64 residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096 / (1024 * 1024);
}

// A status of an open round r1 with six bots at the table.
QByteArray openStatus()
{
    QJsonArray bots;
    for (int i = 0; i < 6; ++i)
        bots.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Bot %1").arg(i)},
            {QStringLiteral("coin"), 12345 + i}, {QStringLiteral("avatar"), QStringLiteral("avatar_1.png")}});
    const QJsonObject round{{QStringLiteral("id"), QStringLiteral("r1")},
        {QStringLiteral("status"), QStringLiteral("0")}, {QStringLiteral("winning"), QString()}};
    return QJsonDocument(
        QJsonObject{{QStringLiteral("game_data"), QJsonArray{round}}, {QStringLiteral("bot_user"), bots},
            {QStringLiteral("dragon_bet"), 200}, {QStringLiteral("tiger_bet"), 300}, {QStringLiteral("tie_bet"), 40},
            {QStringLiteral("last_winning"), QJsonArray()}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// A round that never closes: a timer event and a status of the open round
// every second for two minutes, on a clock stepped by hand. Every status
// starts its chip loops, and they all go on throwing chips; the table still
// keeps a few hundred decoration chips at most, the oldest going first, and
// the memory stays where it was once the pile is full.
TEST(DragonTigerJourney, ARoundThatNeverClosesKeepsABoundedPileOfChips)
{
    DevServer server;
    ManualClock clock;
    UiDriver::Options options;
    options.clock = &clock;
    options.firstScene = QStringLiteral("DNT");
    // No socket server answers: the test plays its part.
    options.settings = [](Settings &settings) { settings.BaseSocketUrl = QUrl(QStringLiteral("http://127.0.0.1:9")); };
    UiDriver app(server, options);
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DNT")));
    auto *game = qobject_cast<DNTManager *>(app.client().scenes().manager());
    ASSERT_TRUE(game);
    const QByteArray status = openStatus();
    game->onStatus(status);
    const int limit = CoinTable::decorationLimit;
    qint64 early = 0;
    for (int second = 0; second < 120; ++second) {
        game->onTimer(QStringLiteral("20"));
        game->onStatus(status);
        clock.advance(1000);
        app.settle(0); // deletes the chips' views that went
        ASSERT_LE(game->coins()->count(), limit) << "after " << second << " s";
        if (second == 30)
            early = residentMiB();
    }
    ASSERT_TRUE(game->betOpen());
    EXPECT_GE(game->coins()->count(), limit * 9 / 10); // the loops still throw
    app.settle(500);
    const qint64 late = residentMiB();
    std::printf(
        "resident memory: %lld MiB after half a minute, %lld MiB after two\n", qlonglong(early), qlonglong(late));
    // AddressSanitizer holds up to 256 MiB of freed memory back; a pile
    // without end grows by gigabytes.
    EXPECT_LT(late - early, 512);
}

// Bet on Dragon through the table; the forced Dragon win pays out.
TEST(DragonTigerJourney, ABetOnDragonWinsTheForcedRound)
{
    DevServer server;
    UiDriver app(server);
    signIn(server, app);
    app.client().scenes().open(QStringLiteral("DNT"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DNT")));
    // Betting opens with the first timer event of an open round, when the
    // chips take taps (after the pause, if the table was between rounds).
    ASSERT_TRUE(app.waitFor(
        [&] {
            QObject *table = app.client().scenes().manager();
            const QVariantList chips = table ? table->property("chipsEnabled").toList() : QVariantList();
            return !chips.isEmpty() && chips.first().toBool();
        },
        20000));
    server.control(QStringLiteral("force-outcome"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("dragon_tiger")},
            {QStringLiteral("winning"), QStringLiteral("0")},
            {QStringLiteral("cards"), QJsonArray{QStringLiteral("RPK"), QStringLiteral("BL9")}}});
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("DRAGON")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/DragonTiger/place_bet")).size() == 1; }));
    const QStringList bet = values(server.posts(QStringLiteral("/api/DragonTiger/place_bet")).first());
    ASSERT_EQ(bet.size(), 5);
    EXPECT_EQ(bet[3], QStringLiteral("bet=0"));
    EXPECT_EQ(bet[4], QStringLiteral("amount=100"));

    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("dragon_tiger")}, {QStringLiteral("to"), QStringLiteral("last")}});
    ASSERT_TRUE(app.waitFor([&] { return shows(app, QStringLiteral("Dragon card rpk")); }, 15000));
    ASSERT_TRUE(app.waitFor([&] { return shows(app, QStringLiteral("congratulation!! You Won 200")); }, 15000));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// The local round: a tap stakes on the device, the round's end posts the bets
// together and the forced result shows with its toast.
TEST(DragonTigerJourney, TheLocalRoundSendsItsBetsAtTheEnd)
{
    DevServer server;
    UiDriver app(server);
    signIn(server, app);
    app.client().scenes().open(QStringLiteral("DNTLocal"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DNTLocal")));
    server.control(QStringLiteral("force-outcome"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("dragon_tiger_local")},
            {QStringLiteral("winning"), QStringLiteral("0")},
            {QStringLiteral("cards"), QJsonArray{QStringLiteral("RPK"), QStringLiteral("RS9")}}});
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Place your bets"), 10000));
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("DRAGON")));
    ASSERT_TRUE(app.tap(QStringLiteral("TIE")));
    EXPECT_TRUE(server.posts(QStringLiteral("/api/DragonTigerLocalLogic/place_bet")).isEmpty());
    ASSERT_TRUE(app.waitFor(
        [&] { return server.posts(QStringLiteral("/api/DragonTigerLocalLogic/place_bet")).size() == 1; }, 20000));
    EXPECT_EQ(values(server.posts(QStringLiteral("/api/DragonTigerLocalLogic/place_bet")).first()).mid(2),
        (QStringList{QStringLiteral("amount=[100,100]"), QStringLiteral("bet=[0,2]")}));
    ASSERT_TRUE(app.waitFor([&] { return shows(app, QStringLiteral("Dragon card rpk")); }, 5000));
    ASSERT_TRUE(
        app.waitFor([&] { return shows(app, QStringLiteral("Better luck next time, you lost 0 coins")); }, 5000));
    EXPECT_EQ(app.client().config().GetWallet(), QStringLiteral("10000.00")); // as the reply sent it
}

// Losing bets take the whole balance; then no chip is affordable and a tap on
// Tie asks for the add-cash panel.
TEST(DragonTigerJourney, LosingEverythingLeadsTieToAddCash)
{
    DevServer server;
    UiDriver app(server);
    signIn(server, app);
    Services &services = app.client().services();
    bool asked = false;
    services.panels.add(QStringLiteral("AddCash"), {QUrl(), [&](QObject *parent, const QVariantMap &) {
                                                        asked = true;
                                                        return new QObject(parent);
                                                    }});
    services.scenes.open(QStringLiteral("DNT"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DNT")));
    // Betting opens with the first timer event of an open round.
    ASSERT_TRUE(app.waitFor(
        [&] {
            QObject *table = app.client().scenes().manager();
            const QVariantList chips = table ? table->property("chipsEnabled").toList() : QVariantList();
            return !chips.isEmpty() && chips.first().toBool();
        },
        20000));
    server.control(QStringLiteral("force-outcome"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("dragon_tiger")},
            {QStringLiteral("winning"), QStringLiteral("1")},
            {QStringLiteral("cards"), QJsonArray{QStringLiteral("RP2"), QStringLiteral("BL9")}}});
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 5000")));
    ASSERT_TRUE(app.tap(QStringLiteral("DRAGON")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("5000.00"); }));
    ASSERT_TRUE(app.tap(QStringLiteral("DRAGON")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("0.00"); }));
    QObject *round = services.scenes.manager();
    ASSERT_TRUE(app.waitFor([&] { return round->property("chipsEnabled").toList().value(1) == false; }));
    server.control(QStringLiteral("round-clock"),
        QJsonObject{
            {QStringLiteral("game"), QStringLiteral("dragon_tiger")}, {QStringLiteral("to"), QStringLiteral("last")}});
    ASSERT_TRUE(
        app.waitFor([&] { return shows(app, QStringLiteral("Better Luck Next Time, You Lost 10000")); }, 15000));
    ASSERT_TRUE(app.tap(QStringLiteral("TIGER")));
    EXPECT_TRUE(shows(app, QStringLiteral("Insufficient")));
    EXPECT_FALSE(asked);
    ASSERT_TRUE(app.tap(QStringLiteral("TIE")));
    EXPECT_TRUE(app.waitFor([&] { return asked; }, 3000));
}
