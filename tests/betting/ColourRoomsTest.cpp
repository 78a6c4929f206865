/*
 * Plays rounds of CPV_Socket_Manager by calling onStatus and onTimer directly, while the rig's
 * server answers the bets and the rig's clock is stepped by hand. A bet needs a running period
 * first, which open supplies; an accepted reply then stores the new wallet and adds to the marker
 * kept under the code that was bet on. Several tests hold a reply back and change the screen
 * before it lands, to see which state the reply may still touch.
 */
#include "AccountRig.h"
#include "CPV_Socket_Manager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString Bet = QStringLiteral("api/ColorPrediction/place_bet");
// Bets go to this path after changetime(5), so the posts of the two rooms can be counted apart.
const QString Bet5 = QStringLiteral("api/ColorPrediction5Min/place_bet");

struct RoomsRig : AccountRig
{
    // As a member of the derived type it is destroyed before the services and the server in
    // AccountRig, from which it was built.
    std::unique_ptr<CPV_Socket_Manager> game;

    RoomsRig()
    {
        // The socket address and the wallet are set before the manager is built, so they are in
        // place when its constructor runs.
        settings.BaseSocketUrl = QUrl(server.base().toString().chopped(1));
        config->setText("wallet", QStringLiteral("1000.00"));
        game = std::make_unique<CPV_Socket_Manager>(*services);
    }

    // totals becomes the body itself, so its my_bet fields stand beside game_data and not inside
    // the round.
    static QByteArray status(
        const QString &id, const QString &state, const QString &winning = {}, const QJsonObject &totals = {})
    {
        QJsonObject body = totals;
        body.insert(QStringLiteral("game_data"),
            QJsonArray{QJsonObject{
                {QStringLiteral("id"), id}, {QStringLiteral("status"), state}, {QStringLiteral("winning"), winning}}});
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }

    // A round open on the screen: a status, then its first tick.
    void open(const QString &id)
    {
        game->onStatus(status(id, QStringLiteral("0")));
        game->onTimer(QStringLiteral("20"));
        game->onStatus(status(id, QStringLiteral("0")));
    }

    // Opens the panel on code and confirms unit times multiplier.
    void bet(const QString &code, int unit, int multiplier)
    {
        // The panel has to be open before the amount is set. Unit 10 with multiplier 3 sends a
        // stake of 30.
        game->bet(code);
        game->selectamount(unit);
        game->OnChangeText(QString::number(multiplier));
        game->placebet();
    }
};

// The message reads "refused" even with code 200, so a test that wants a refusal must pass another
// code. wallet is pasted in as it is and must need no JSON escaping.
QByteArray placed(const char *wallet, int code = 200)
{
    return QByteArrayLiteral(R"({"message":"refused","bet_id":"1","wallet":")") + wallet + R"(","code":)"
        + QByteArray::number(code) + "}";
}

// A code without a marker yields an empty string, which lets a test wait for the first marker by
// checking isEmpty.
QString marker(const CPV_Socket_Manager &game, const char *code)
{
    return game.markers().value(QLatin1String(code)).toString();
}

} // namespace

TEST(ColourRooms, TheClockShowsMinutesTheLastFiveSecondsAndThenZero)
{
    RoomsRig rig;
    CPV_Socket_Manager &game = *rig.game;
    game.onTimer(QStringLiteral("300"));
    EXPECT_EQ(game.timertext(), QStringLiteral("05:00"));
    EXPECT_TRUE(game.period().isEmpty()); // no status yet
    game.onStatus(RoomsRig::status(QStringLiteral("61"), QStringLiteral("0")));
    game.onTimer(QStringLiteral("65"));
    EXPECT_EQ(game.timertext(), QStringLiteral("01:05"));
    EXPECT_EQ(game.period(), QStringLiteral("61"));
    EXPECT_FALSE(game.countdownShown());
    game.onTimer(QStringLiteral("5"));
    EXPECT_TRUE(game.countdownShown());
    game.onTimer(QStringLiteral("1"));
    EXPECT_EQ(game.timertext(), QStringLiteral("00:01"));
    // No tick arrives here: the last second runs out on the manager's own clock, which also takes
    // the countdown down.
    rig.clock.advance(1000);
    EXPECT_EQ(game.timertext(), QStringLiteral("00:00"));
    EXPECT_FALSE(game.countdownShown());
    game.onTimer(QStringLiteral("soon"));
    EXPECT_EQ(game.timertext(), QStringLiteral("00:00"));
}

TEST(ColourRooms, ContractMoneyIsTheUnitTimesAMultiplierThatStopsAtZero)
{
    RoomsRig rig;
    CPV_Socket_Manager &game = *rig.game;
    EXPECT_EQ(game.betamount(), 1);
    // The multiplier starts at 1, so one plus makes it 2 and the money 200; typing 7 makes it 700.
    game.selectamount(100);
    game.plus();
    EXPECT_EQ(game.betamount(), 200);
    EXPECT_EQ(game.panelText(), QStringLiteral("Total contract money is: 200"));
    game.OnChangeText(QStringLiteral("7"));
    EXPECT_EQ(game.betamount(), 700);
    // Text that is no number keeps the multiplier typed before it.
    game.OnChangeText(QStringLiteral("seven"));
    EXPECT_EQ(game.multiplier(), 7);
    game.OnChangeText(QStringLiteral("1"));
    // The first minus goes from 1 to 0 and the second has to stay there; a multiplier of -1 would
    // make the money -100.
    game.minus();
    game.minus();
    EXPECT_EQ(game.multiplier(), 0);
    EXPECT_EQ(game.betamount(), 0);
}

// The marker grows by what was sent, whatever the panel shows by the reply;
// a refused big bet leaves small open, an accepted one closes it.
TEST(ColourRooms, BetsAddWhatWasSentAndOnlyATakenBigBlocksSmall)
{
    RoomsRig rig;
    CPV_Socket_Manager &game = *rig.game;
    game.bet(QStringLiteral("3"));
    EXPECT_FALSE(game.panelShown());
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please wait for the round to start"));
    rig.clock.advance(3000);
    rig.open(QStringLiteral("71"));

    rig.server.replyOnly(Bet, placed("1500.00"));
    rig.server.hold(Bet);
    rig.bet(QStringLiteral("3"), 10, 3);
    ASSERT_TRUE(rig.waitForPosts(Bet, 1));
    // The panel changes while the reply is held: a marker worked out when the reply lands would
    // read 90 and not the 30 that was sent.
    game.OnChangeText(QStringLiteral("9"));
    rig.server.release(Bet);
    ASSERT_TRUE(AccountRig::waitFor([&] { return !marker(game, "3").isEmpty(); }));
    EXPECT_EQ(marker(game, "3"), QStringLiteral("30"));
    // Posted fields are read by position, so a change in their order breaks this check; the fifth
    // is the stake.
    EXPECT_EQ(rig.server.posts(Bet)[0][4].second, QStringLiteral("30"));
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("1500.00"));
    // Only the display is shortened to 1.5k; the config keeps the text of the reply.
    EXPECT_EQ(game.ownBalance(), QStringLiteral("1.5k"));

    rig.server.replyOnly(Bet, placed("1500.00", 406));
    rig.bet(QStringLiteral("15"), 10, 1);
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.toasts.text() == QLatin1String("refused"); }));
    rig.clock.advance(3000);
    // The bet on 15 was sent but refused, so a block set at sending time would wrongly keep this
    // panel shut.
    game.bet(QStringLiteral("16"));
    EXPECT_TRUE(game.panelShown());
    EXPECT_EQ(game.panelTitle(), QStringLiteral("Join Small"));
    // Left open, this panel would still be showing when the blocked bet on 16 is checked below.
    game.closePanel();

    rig.server.replyOnly(Bet, placed("1490.00"));
    rig.bet(QStringLiteral("15"), 10, 1);
    ASSERT_TRUE(AccountRig::waitFor([&] { return marker(game, "15") == QLatin1String("10"); }));
    game.bet(QStringLiteral("16"));
    EXPECT_FALSE(game.panelShown());
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("You cannot place the bet on Small"));
    // Three posts are the accepted 3, the refused 15 and the accepted 15. The bet before the round
    // and the blocked 16 sent nothing.
    EXPECT_EQ(rig.server.posts(Bet).size(), 3);
}

// Big is 15 and small 16 on both sides of a resume.
TEST(ColourRooms, AResumeRestoresTheServersTotalsInTheSamePeriodOnly)
{
    for (const bool same : {true, false}) {
        RoomsRig rig;
        CPV_Socket_Manager &game = *rig.game;
        rig.open(QStringLiteral("81"));
        rig.server.replyOnly(Bet, placed("990.00"));
        rig.bet(QStringLiteral("15"), 10, 1);
        ASSERT_TRUE(AccountRig::waitFor([&] { return marker(game, "15") == QLatin1String("10"); }));
        game.resume();
        // Totals may come as numbers or as text. my_bet_big fills marker 15, and a total of 0
        // makes no marker, so 16 stays absent.
        const QJsonObject totals{{QStringLiteral("my_bet_big"), 10}, {QStringLiteral("my_bet_small"), 0},
            {QStringLiteral("my_bet_3"), QStringLiteral("20")}};
        game.onStatus(
            RoomsRig::status(same ? QStringLiteral("81") : QStringLiteral("82"), QStringLiteral("0"), {}, totals));
        if (same) {
            // The server's total replaces the marker left by the bet; adding the two would give
            // 20.
            EXPECT_EQ(marker(game, "15"), QStringLiteral("10"));
            EXPECT_EQ(marker(game, "3"), QStringLiteral("20"));
            EXPECT_FALSE(game.markers().contains(QStringLiteral("16")));
        } else {
            EXPECT_TRUE(game.markers().isEmpty());
        }
    }
}

// A switch starts the new room afresh; a reply from the old room still
// stores the balance but leaves the new room's markers alone.
TEST(ColourRooms, ASwitchClearsThePeriodAndDropsTheOldRoomsMarkers)
{
    RoomsRig rig;
    CPV_Socket_Manager &game = *rig.game;
    rig.open(QStringLiteral("91"));
    // Five seconds left puts the countdown up, so the switch below has something to take down.
    game.onTimer(QStringLiteral("5"));
    rig.server.replyOnly(Bet, placed("970.00"));
    rig.server.hold(Bet);
    rig.bet(QStringLiteral("7"), 10, 3);
    ASSERT_TRUE(rig.waitForPosts(Bet, 1));

    // Neither 2 nor the current room 0 causes a switch, so the period stays.
    game.changetime(2);
    game.changetime(0);
    EXPECT_EQ(game.gamemode(), 0);
    EXPECT_EQ(game.period(), QStringLiteral("91"));
    game.changetime(5);
    EXPECT_EQ(game.gamemode(), 5);
    EXPECT_TRUE(game.period().isEmpty());
    EXPECT_FALSE(game.countdownShown());
    EXPECT_FALSE(game.panelShown());
    rig.server.release(Bet);
    // The stored wallet proves that the old room's reply was handled; only then do empty markers
    // show that it was kept out of the new room.
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.config->GetWallet() == QLatin1String("970.00"); }));
    AccountRig::settle();
    EXPECT_TRUE(game.markers().isEmpty());

    game.onTimer(QStringLiteral("300"));
    game.bet(QStringLiteral("7"));
    EXPECT_FALSE(game.panelShown()); // no period of the new room yet
    game.onStatus(RoomsRig::status(QStringLiteral("95"), QStringLiteral("0")));
    game.onTimer(QStringLiteral("299"));
    rig.server.replyOnly(Bet5, placed("960.00"));
    rig.bet(QStringLiteral("7"), 10, 1);
    ASSERT_TRUE(AccountRig::waitFor([&] { return marker(game, "7") == QLatin1String("10"); }));
    // The third field is the period: 95 from the new room, not 91 from the old one.
    EXPECT_EQ(rig.server.posts(Bet5)[0][2].second, QStringLiteral("95"));
}
