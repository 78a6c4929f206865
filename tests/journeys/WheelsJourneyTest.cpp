/*
 * Plays coin, dice and wheel rounds from the first tap to the payout, with a UiDriver running the
 * client against a DevServer. A round goes in a fixed order: freshRound opens it for bets, force
 * fixes its result, taps on visible names place the stakes, and the clock command "last" brings
 * the result. The tests then compare the bets the server received, the state and texts of the
 * scene, and the wallet. Each server and app pair is built anew, so the sums start from a balance
 * of 10000 and no stakes carry over between tests.
 */
#include "CardJourney.h"
#include "RoundClient.h"

#include <QAccessible>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

using namespace cardjourney;

namespace {

// Returns the scene's manager, or nullptr as soon as one step fails. The fatal ASSERT macros of
// GoogleTest work only in functions returning void, so the caller must assert the result before
// using it. The tile's text and the scene's name are separate arguments because they differ, as in
// "7 Up Down" and "New7UPDown".
QObject *openFromHome(UiDriver &app, DevServer &server, const QString &tile, const QString &scene)
{
    if (!app.signIn(server))
        return nullptr;
    app.clearHome();
    if (!app.tap(tile) || !app.waitForScene(scene))
        return nullptr;
    return app.client().scenes().manager();
}

// The next round, open for bets on the table.
bool freshRound(UiDriver &app, DevServer &server, QObject *round, const QString &game)
{
    // The flag is read as a property by name, so one helper serves scenes of different classes. A
    // manager without a "gamestart" property gives an invalid QVariant, which reads as false, and
    // the wait then runs out.
    clock(server, game, QStringLiteral("next"));
    return app.waitFor([&] { return round->property("gamestart").toBool(); }, 15000);
}

} // namespace

// Two chips of 10 on head, the coin lands on head, the win toast and the
// new balance, then back home.
TEST(WheelsJourney, HeadAndTailPaysTwoChipsOnHead)
{
    DevServer server;
    UiDriver app(server);
    QObject *round = openFromHome(app, server, QStringLiteral("Head & Tail"), QStringLiteral("Head&Tail"));
    ASSERT_TRUE(round);
    ASSERT_TRUE(freshRound(app, server, round, QStringLiteral("head_tail")));
    force(server, QStringLiteral("head_tail"), QJsonObject{{QStringLiteral("winning"), QStringLiteral("0")}});
    const QString path = QStringLiteral("/api/HeadTail/place_bet");
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 10")));
    ASSERT_TRUE(app.tap(QStringLiteral("HEAD")));
    ASSERT_TRUE(app.tap(QStringLiteral("HEAD")));
    // The bets reach the server some time after the taps. Without this wait the loop below could
    // run over one post or none and still pass.
    ASSERT_TRUE(app.waitFor([&] { return server.posts(path).size() == 2; }));
    for (const auto &fields : server.posts(path)) {
        // Field 3 carries the area's code and field 4 the stake. The two taps make two posts of
        // 10, not one of 20. A post with too few fields gives an empty string here and fails the
        // comparison.
        EXPECT_EQ(fields.value(3).second, QStringLiteral("0"));
        EXPECT_EQ(fields.value(4).second, QStringLiteral("10"));
    }
    // 10000 less two stakes of 10; the wallet falls when the bets are placed, before the result is
    // known.
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("9980.00"); }));
    // The server counts the player's own stakes on the area.
    EXPECT_TRUE(app.waitFor(
        [&] { return round->property("areaLabels").toStringList().value(0).startsWith(QLatin1String("20 / ")); }));

    clock(server, QStringLiteral("head_tail"), QStringLiteral("last"));
    ASSERT_TRUE(app.waitFor([&] { return round->property("restingFace").toString() == QLatin1String("0"); }, 15000));
    EXPECT_TRUE(shows(app, QStringLiteral("Coin shows head")));
    // The toast names the whole payout, stakes included: 20 on head pays 40, so the wallet goes
    // from 9980 to 10020, a net gain of 20.
    ASSERT_TRUE(waitShows(app, QStringLiteral("congratulation!! You Won 40")));
    EXPECT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("10020.00"); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// Two chips of 5000 spend the balance; the next tap offers to add cash and
// posts nothing.
TEST(WheelsJourney, SevenUpDownOffersCashOnceTheBalanceIsSpent)
{
    DevServer server;
    UiDriver app(server);
    QObject *round = openFromHome(app, server, QStringLiteral("7 Up Down"), QStringLiteral("New7UPDown"));
    ASSERT_TRUE(round);
    ASSERT_TRUE(freshRound(app, server, round, QStringLiteral("seven_up_down")));
    const QString path = QStringLiteral("/api/SevenUp/place_bet");
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 5000")));
    ASSERT_TRUE(app.tap(QStringLiteral("8 - 12")));
    // The second tap waits until the first stake has left the wallet, so that it is checked
    // against 5000 and not against the old 10000.
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("5000.00"); }));
    ASSERT_TRUE(app.tap(QStringLiteral("8 - 12")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("0.00"); }));
    // With the wallet empty the scene's betamount drops to "0" as well; the third tap below is
    // made in that state.
    EXPECT_TRUE(app.waitFor([&] { return round->property("betamount").toString() == QLatin1String("0"); }));
    EXPECT_EQ(server.posts(path).size(), 2);
    EXPECT_TRUE(app.waitFor(
        [&] { return round->property("areaLabels").toStringList().value(1).startsWith(QLatin1String("10000 / ")); }));
    ASSERT_TRUE(app.tap(QStringLiteral("8 - 12")));
    EXPECT_TRUE(app.waitFor([&] { return app.client().services().panels.current() == QLatin1String("AddCash"); }));
    // Counted only after the panel is up, when the third tap has had its effect; straight after
    // the tap, a count of 2 would prove little.
    EXPECT_EQ(server.posts(path).size(), 2);
}

// A stake on down stays on its label while the chips are paid out, and the
// labels read "0" only at the clear-up.
TEST(WheelsJourney, SevenUpDownKeepsItsLabelsUntilTheClearUp)
{
    DevServer server;
    UiDriver app(server);
    QObject *round = openFromHome(app, server, QStringLiteral("7 Up Down"), QStringLiteral("New7UPDown"));
    ASSERT_TRUE(round);
    ASSERT_TRUE(freshRound(app, server, round, QStringLiteral("seven_up_down")));
    // Area 0 is "2 - 6", while "8 - 12" is area 1 in the test above. value() gives an empty string
    // while the list is empty, so a wait on this label goes on instead of reading out of range.
    const auto down = [&] { return round->property("areaLabels").toStringList().value(0); };
    // No chip is tapped first, so the stake is the scene's starting one of 10.
    ASSERT_TRUE(app.tap(QStringLiteral("2 - 6")));
    ASSERT_TRUE(app.waitFor([&] { return down().startsWith(QLatin1String("10 / ")); }));
    clock(server, QStringLiteral("seven_up_down"), QStringLiteral("last"));
    ASSERT_TRUE(app.waitFor([&] { return !round->property("gamestart").toBool(); }, 20000));
    // The settlement shows the wait banner as the chips fly to the winners.
    ASSERT_TRUE(app.waitFor([&] { return round->property("waiting").toBool(); }, 10000));
    // Checked at once and not waited for: the label must still hold the stake at the moment the
    // banner is seen. A label cleared too early would never return to "10 / ".
    EXPECT_TRUE(down().startsWith(QLatin1String("10 / "))) << down().toStdString();
    ASSERT_TRUE(app.waitFor([&] { return down() == QLatin1String("0"); }, 10000));
}

// Stakes on heart and club survive a trip to the background; the six dice
// land once although the server keeps repeating the decided round.
TEST(WheelsJourney, JhandiMundaKeepsStakesOverAResumeAndThrowsOnce)
{
    DevServer server;
    UiDriver app(server);
    QObject *round = openFromHome(app, server, QStringLiteral("Jhandi Munda"), QStringLiteral("JhundiMunda"));
    ASSERT_TRUE(round);
    ASSERT_TRUE(freshRound(app, server, round, QStringLiteral("jhandi_munda")));
    force(server, QStringLiteral("jhandi_munda"),
        QJsonObject{{QStringLiteral("winning"), QStringLiteral("4")},
            {QStringLiteral("cards"),
                QJsonArray{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("4"),
                    QStringLiteral("4"), QStringLiteral("2")}}});
    ASSERT_TRUE(app.tap(QStringLiteral("HEART")));
    ASSERT_TRUE(app.tap(QStringLiteral("CLUB")));
    // The cast gives access to pause, resume and the numeric stakes, which the UI taps do not
    // reach.
    auto *game = qobject_cast<RoundClient *>(round);
    ASSERT_TRUE(game);
    ASSERT_TRUE(app.waitFor([&] { return game->stakes().value(0) == 10 && game->stakes().value(3) == 10; }));
    game->pause();
    app.settle(500);
    game->resume();
    // A fixed wait, because the expected outcome is that nothing changes. A waitFor on the stakes
    // would pass at once, before the resumed scene had time to lose them.
    app.settle(2500);
    EXPECT_EQ(game->stakes().value(0), 10);
    EXPECT_EQ(game->stakes().value(3), 10);
    EXPECT_TRUE(game->areaLabels().value(3).startsWith(QStringLiteral("10 / ")));

    int throws = 0;
    int landedBefore = round->property("landed").toInt(); // the last round's dice may still lie
    clock(server, QStringLiteral("jhandi_munda"), QStringLiteral("last"));
    ASSERT_TRUE(app.waitFor(
        [&] {
            // The condition also counts as it polls. A throw is a change to 6 from another value:
            // 6, 0, 3, 6 counts one, and a 6 that stays counts none. Dice thrown again for a
            // repeated result would pass through a lower value and count a second time.
            const int landed = round->property("landed").toInt();
            if (landed == 6 && landedBefore != 6)
                ++throws;
            landedBefore = landed;
            // The sum is left out here, so a wrong payout fails the check on 70 below instead of
            // running into the time limit.
            return shows(app, QStringLiteral("congratulation!! You Won "));
        },
        20000));
    EXPECT_EQ(throws, 1);
    // The dice show face 1 twice and face 4 three times. Each stake of 10 returned with 10 more
    // per matching die gives 30 + 40 = 70, and the wallet goes 10000 - 20 + 70 = 10050.
    EXPECT_TRUE(shows(app, QStringLiteral("congratulation!! You Won 70")));
    EXPECT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == QLatin1String("10050.00"); }));
}

// In each ring game a refused bet places nothing; the accepted one wins where
// the light stops.
TEST(WheelsJourney, RingGamesRefuseThenPayWhereTheLightStops)
{
    const struct
    {
        const char *tile, *scene, *game, *area;
        // The text the player sees, which need not be the server's: both games get the same forced
        // message, but Animal Roulette answers with its own words.
        QString refusal;
        bool coins; // the bot seats show their coins
    } games[] = {
        {"Animal Roulette", "Animal Roullete", "animal_roulette", "WOLF", QStringLiteral("Insufficient Balance"), true},
        {"Car Roulette", "CarRoullete", "car_roulette", "BMW", QStringLiteral("No more room on this car"), false}};
    for (const auto &g : games) {
        DevServer server;
        UiDriver app(server);
        const QString game = QString::fromLatin1(g.game);
        QObject *round = openFromHome(app, server, QString::fromLatin1(g.tile), QString::fromLatin1(g.scene));
        ASSERT_TRUE(round) << g.game;
        auto *table = qobject_cast<RoundClient *>(round);
        ASSERT_TRUE(freshRound(app, server, round, game)) << g.game;
        // Each bot seat shows its name and picture; only Animal Roulette's its coins.
        ASSERT_TRUE(app.waitFor([&] { return !table->seats().isEmpty(); })) << g.game;
        // The wait for seats above matters, since an empty list would skip this loop and check
        // nothing.
        for (const QVariant &seat : table->seats()) {
            const QString name = seat.toMap().value(QStringLiteral("name")).toString();
            EXPECT_TRUE(shows(app, name)) << g.game;
            EXPECT_EQ(shows(app, name + QStringLiteral(" has ")), g.coins) << g.game << " " << name.toStdString();
        }
        // Set before the tap it is meant for. It is used up by one bet: the second tap on the same
        // area is accepted.
        server.control(QStringLiteral("force-reply"),
            QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("code"), 406},
                {QStringLiteral("message"), QStringLiteral("No more room on this car")}});
        ASSERT_TRUE(app.tap(QString::fromLatin1(g.area)));
        EXPECT_TRUE(waitShows(app, g.refusal, 5000)) << g.game;
        EXPECT_EQ(table->stakes().value(3), 0) << g.game;
        // Winning codes count from 1 and the stakes list from 0, so "4" is the area at index 3,
        // WOLF or BMW.
        force(server, game, QJsonObject{{QStringLiteral("winning"), QStringLiteral("4")}});
        ASSERT_TRUE(app.tap(QString::fromLatin1(g.area)));
        ASSERT_TRUE(app.waitFor([&] { return table->stakes().value(3) == 10; })) << g.game;
        clock(server, game, QStringLiteral("last"));
        ASSERT_TRUE(waitShows(app, QStringLiteral("congratulation!! You Won 80"), 20000)) << g.game;
        // The light that stopped stands for the winner.
        EXPECT_EQ(round->property("light").toInt() % 8, 3) << g.game;
        ASSERT_TRUE(app.tap(QStringLiteral("Back")));
        ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    }
}

// Stakes on 17, a corner and red; the corner is refused and taken off the
// table; the ball lands on 17, the table's WIN shows, then the history.
TEST(WheelsJourney, RouletteLandsOnSeventeen)
{
    DevServer server;
    UiDriver app(server);
    // "Roulette" also names a tab of the home, so the scene is opened by name.
    ASSERT_TRUE(openTable(app, server, QStringLiteral("EuropeanRoulette_mobile")));
    QObject *round = app.client().scenes().manager();
    ASSERT_TRUE(freshRound(app, server, round, QStringLiteral("roulette")));
    const QString path = QStringLiteral("/api/Roulette/place_bet");
    // The stacks are indexed by bet code: 17 for the number, 44 for red, 120 for the corner tapped
    // as "14to18".
    const auto stack = [&](int code) { return round->property("stacks").toList().value(code).toInt(); };
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 50")));
    ASSERT_TRUE(app.tap(QStringLiteral("17")));
    // The bet on 17 must have reached the server before the refusal is set up, or the refusal
    // could fall on it instead of on the corner.
    ASSERT_TRUE(app.waitFor([&] { return server.posts(path).size() == 1; }));
    server.control(QStringLiteral("force-reply"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("roulette")}, {QStringLiteral("code"), 402},
            {QStringLiteral("message"), QStringLiteral("Limit reached")}});
    ASSERT_TRUE(app.tap(QStringLiteral("14to18")));
    ASSERT_TRUE(waitShows(app, QStringLiteral("Limit reached"), 5000));
    EXPECT_EQ(stack(120), 0);
    ASSERT_TRUE(app.tap(QStringLiteral("Chip 100")));
    ASSERT_TRUE(app.tap(QStringLiteral("red")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(path).size() == 3; }));
    // The refused corner is among the three posts: it was sent, and only its stack was taken back.
    const QStringList codes{server.posts(path).value(0).value(3).second, server.posts(path).value(1).value(3).second,
        server.posts(path).value(2).value(3).second};
    EXPECT_EQ(codes, (QStringList{QStringLiteral("17"), QStringLiteral("120"), QStringLiteral("44")}));
    EXPECT_EQ(stack(17), 50);
    EXPECT_EQ(stack(44), 100);
    // The stake's tool tip, while the pointer rests on 17, hides nothing from
    // a screen reader.
    QAccessible::setActive(true);
    QQuickItem *seventeen = app.find(QStringLiteral("17"));
    ASSERT_TRUE(seventeen);
    QTest::mouseMove(
        app.window(), seventeen->mapToScene(QPointF(seventeen->width() / 2, seventeen->height() / 2)).toPoint());
    // Qt Quick Controls places popups in an overlay under the window's content item, hence the
    // search two levels down. The popup's item class is private to Qt, so it is matched by name.
    const auto tipShown = [&] {
        for (QQuickItem *layer : app.window()->contentItem()->childItems())
            for (QQuickItem *item : layer->childItems())
                if (item->inherits("QQuickPopupItem") && item->isVisible())
                    return true;
        return false;
    };
    // The accessibility checks below mean something only while the tip is showing.
    ASSERT_TRUE(app.waitFor(tipShown));
    EXPECT_TRUE(inAccessibleTree(app.find(QStringLiteral("Back"))));
    EXPECT_TRUE(inAccessibleTree(app.find(QStringLiteral("red"))));
    EXPECT_TRUE(inAccessibleTree(seventeen));
    force(server, QStringLiteral("roulette"), QJsonObject{{QStringLiteral("winning"), QStringLiteral("17")}});
    clock(server, QStringLiteral("roulette"), QStringLiteral("last"));
    ASSERT_TRUE(app.waitFor([&] { return round->property("ballNumber").toInt() == 17; }, 25000));
    EXPECT_TRUE(round->property("winShown").toBool());
    // 50 on the number pays 36 times, 1800 with the stake included; 17 is black, so the 100 on red
    // adds nothing.
    EXPECT_TRUE(shows(app, QStringLiteral("WIN 1800.00")));
    EXPECT_TRUE(shows(app, QStringLiteral("Ball in pocket 17")));
    ASSERT_TRUE(waitShows(app, QStringLiteral("congratulation!! You Won 1800"), 8000));
    ASSERT_TRUE(app.tap(QStringLiteral("Results history")));
    EXPECT_TRUE(app.waitFor([&] { return round->property("historyShown").toBool(); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Close")));
    ASSERT_TRUE(app.tap(QStringLiteral("Back")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}
