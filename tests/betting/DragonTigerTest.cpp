/*
 * Plays the server for DNTManager by passing status bodies to onStatus and countdown values to
 * onTimer, then reads back what the table would show. The order matters: a status has to be stored
 * before a timer event can open betting, and a round id has to be stored before a decided status
 * can end it. DNTManager_Local needs no such input and runs its own countdown from enter(). Timed
 * steps move with the fixture's clock, while the reply to a bet needs the real event loop. The
 * card, number and bot rules in dragontiger are checked as plain functions.
 */
#include "DNTManager.h"
#include "DNTManager_Local.h"
#include "DragonTigerRules.h"
#include "RoundFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The fixture's status, with Dragon vs Tiger's totals.
QByteArray status(const QString &id, const QString &state, const QString &winning = QString())
{
    // The fixture's body is parsed, extended and written out again, so the three totals sit at the
    // top level beside its own keys. An insert replaces a key that is already there.
    QJsonObject body = QJsonDocument::fromJson(RoundFixture::status(id, state, winning, 2)).object();
    body.insert(QStringLiteral("dragon_bet"), 200);
    body.insert(QStringLiteral("tiger_bet"), 300);
    body.insert(QStringLiteral("tie_bet"), 40);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(DragonTiger, BettingOpensAtTheFirstTimerEventAfterAStatus)
{
    RoundFixture f;
    DNTManager game(f.client->services());
    game.enter();
    EXPECT_EQ(game.chipsEnabled(), QVariantList(5, false));
    game.onTimer(QStringLiteral("12")); // no status yet: nothing opens
    EXPECT_FALSE(game.gamestart());
    // A tap while betting is shut must put no chip on the table.
    game.tapArea(0);
    EXPECT_TRUE(game.coins()->coins().isEmpty());
    // The first status of a round leaves betting shut and the labels at "0 / 0", although this
    // body already carries totals of 200, 300 and 40.
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    EXPECT_FALSE(game.gamestart());
    EXPECT_EQ(
        game.areaLabels(), (QStringList{QStringLiteral("0 / 0"), QStringLiteral("0 / 0"), QStringLiteral("0 / 0")}));
    // This event opens betting, and the same step selects the 10 chip and enables all five chips.
    game.onTimer(QStringLiteral("11"));
    EXPECT_TRUE(game.gamestart());
    EXPECT_EQ(game.betamount(), QStringLiteral("10"));
    EXPECT_EQ(game.chipsEnabled(), QVariantList(5, true));
    // The same id a second time brings the totals in. Each label is the player's stake, then the
    // table's total, so area 0 reads "0 / 200".
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    EXPECT_EQ(game.areaLabels(),
        (QStringList{QStringLiteral("0 / 200"), QStringLiteral("0 / 300"), QStringLiteral("0 / 40")}));
    EXPECT_TRUE(game.betOpen());
}

TEST(DragonTiger, TheEndSequenceStartsOnceOnADecidedStatusOfTheStoredRound)
{
    RoundFixture f;
    DNTManager game(f.client->services());
    game.enter();
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.onTimer(QStringLiteral("5"));
    // A new round id, even decided, never starts it.
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_FALSE(game.gameEnded());
    // The status before this one stored r2, so the same body now matches the stored round and
    // starts the end sequence.
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_TRUE(game.gameEnded());
    EXPECT_TRUE(game.stopBanner());
    f.clock.advance(2100);
    EXPECT_TRUE(game.turned());
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
    // This is 3.1 s after the decision. The blinking area is 1, as named by the winning value "1".
    f.clock.advance(1000);
    EXPECT_EQ(game.blinkArea(), 1);
    game.onStatus(status(QStringLiteral("r2"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_TRUE(game.turned()); // a second decided status starts nothing new
    // At 5.6 s the sequence is over and -1 means that no area blinks. Had the repeated status at
    // 3.1 s restarted it, the table would still be in its middle.
    f.clock.advance(2500);
    EXPECT_FALSE(game.gamestart());
    EXPECT_EQ(game.blinkArea(), -1);
}

TEST(DragonTiger, AfterAResumeTheEndWaitsTheFullTwoSecondsEvenOnceConnected)
{
    RoundFixture f;
    DNTManager game(f.client->services());
    game.enter();
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.onTimer(QStringLiteral("5"));
    game.resume();
    // The new connection must not shorten the hold that resume() began.
    game.onConnected();
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_FALSE(game.gameEnded());
    // Pins the edge of the hold: a decided status is ignored at 1999 ms and accepted at 2000 ms.
    // The test sends the status afresh each time.
    f.clock.advance(1999);
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_FALSE(game.gameEnded());
    f.clock.advance(1);
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_TRUE(game.gameEnded());
}

TEST(DragonTiger, NoAffordableChipRoutesDragonAndTigerToAMessageAndTieToAddCash)
{
    RoundFixture f;
    Services &services = f.client->services();
    // An empty URL and a factory for a bare QObject are enough, because the test only asks which
    // panel is current.
    services.panels.add(
        QStringLiteral("AddCash"), {QUrl(), [](QObject *parent, const QVariantMap &) { return new QObject(parent); }});
    f.client->config().setText("wallet", QStringLiteral("9.99"));
    DNTManager game(services);
    game.enter();
    game.onStatus(status(QStringLiteral("r1"), QStringLiteral("0")));
    game.onTimer(QStringLiteral("9"));
    // The server's own statuses may bring the bots' chips: count the player's.
    const auto own = [&] {
        int n = 0;
        for (const auto &coin : game.coins()->coins())
            n += coin.player;
        return n;
    };
    game.tapArea(1); // the gate chose 10 although the balance is lower
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient Balance"));
    EXPECT_EQ(own(), 0);
    // Together with the 9.99 above, this pins the comparison: a chip is refused only when it costs
    // more than the balance, so 10 against 10 passes.
    f.client->config().setText("wallet", QStringLiteral("10"));
    game.tapArea(1); // a balance equal to the chip is taken
    EXPECT_EQ(own(), 1);
    // The reply runs the chip rule on the balance stored by then.
    f.client->config().setText("wallet", QStringLiteral("9.50"));
    // This waits in real time, since the reply needs the event loop and not the fixture's clock.
    // The loop ends once the chip is "0" or after five seconds, and the assertion then stops the
    // test if the chip never changed.
    QElapsedTimer waited;
    waited.start();
    while (game.betamount() != QLatin1String("0") && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(game.betamount(), QStringLiteral("0"));
    // No chip is selected now, which gives a different message from the earlier refusal: "balance"
    // has a small b here, while a selected chip above the balance gave a capital one.
    game.tapArea(0);
    EXPECT_EQ(game.toastText(), QStringLiteral("Insufficient balance"));
    EXPECT_TRUE(services.panels.current().isEmpty());
    game.tapArea(2);
    EXPECT_EQ(services.panels.current(), QStringLiteral("AddCash"));
    // Still the one chip from the accepted tap: neither tap without a chip added another.
    EXPECT_EQ(own(), 1);
}

TEST(DragonTiger, CardRanksListsAndSevenDigits)
{
    using namespace dragontiger;
    EXPECT_EQ(
        ListToString({QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("10")}), QStringLiteral("[10,50,10]"));
    EXPECT_EQ(ListToString({}), QStringLiteral("[]"));
    // The rank follows a two-letter prefix. Letters j, q and k give 11, 12 and 13, digits give
    // their own value, and the ace is low at 1. A name without a rank gives -1.
    const std::pair<const char *, int> ranks[] = {
        {"rpq", 12}, {"blk", 13}, {"rsj", 11}, {"bp10", 10}, {"rp9", 9}, {"rp2", 2}, {"rpa", 1}, {"x", -1}};
    for (const auto &[name, rank] : ranks)
        EXPECT_EQ(ParseNumber(QString::fromLatin1(name)), rank) << name;
    // Seven significant digits are kept and trailing zeros dropped, so 123456.78 rounds to
    // 123456.8 and 15.000001 becomes 15.
    const std::pair<double, const char *> numbers[] = {
        {123456.78, "123456.8"}, {15.000001, "15"}, {9500, "9500"}, {1234.5, "1234.5"}, {0, "0"}};
    for (const auto &[value, text] : numbers)
        EXPECT_EQ(SevenDigits(value), QString::fromLatin1(text)) << value;
    // Amounts are subtracted as decimal text. In doubles 0.1 - 0.3 would come out as
    // -0.19999999999999998 and not -0.2.
    const std::tuple<const char *, const char *, const char *> differences[] = {{"1234567.89", "1234500.25", "67.64"},
        {"10000.00", "10000", "0"}, {"100", "0.5", "99.5"}, {"0.1", "0.3", "-0.2"}};
    for (const auto &[a, b, text] : differences)
        EXPECT_EQ(Difference(QString::fromLatin1(a), QString::fromLatin1(b)), QString::fromLatin1(text)) << a << b;
    // Runs through the ten draws 0 to 9 and counts the areas they give: 4, 2 and 4. Which draw
    // leads to which area is left open.
    int areas[3] = {0, 0, 0};
    for (int draw = 0; draw < 10; ++draw)
        ++areas[BotArea(draw)];
    EXPECT_EQ(areas[0], 4);
    EXPECT_EQ(areas[1], 2);
    EXPECT_EQ(areas[2], 4);
}

TEST(DragonTigerLocal, ARoundOpensAtFifteenAndItsEndTickRunsOnce)
{
    RoundFixture f;
    f.client->config().setText("wallet", QStringLiteral("10500"));
    DNTManager_Local game(f.client->services());
    game.enter(); // the first tick runs at once: 3 -> 2
    EXPECT_EQ(game.ownBalance(), QStringLiteral("10.5k"));
    game.tapArea(0);
    EXPECT_EQ(f.client->services().toasts.text(), QStringLiteral("Please wait for the round to start"));
    // enter() has already taken the countdown from 3 to 2, so two more one-second ticks open the
    // round at 15.
    f.clock.advance(2000);
    EXPECT_EQ(game.timertext(), QStringLiteral("15"));
    EXPECT_TRUE(game.canbet());
    // Chip 3 is worth 1000, so 10500 falls to 9500. The larger balance is shortened to "10.5k" and
    // the smaller one is written in full.
    game.chooseChip(3);
    game.tapArea(0);
    EXPECT_EQ(game.ownBalance(), QStringLiteral("9500"));
    game.chooseChip(1);
    game.tapArea(2);
    game.chooseChip(0);
    game.tapArea(0);
    // bets and betplace run in parallel with one entry per tap, in tap order. Area 0 was tapped
    // twice, so its label adds 1000 and 10 to 1010.
    EXPECT_EQ(game.bets(), (QStringList{QStringLiteral("1000"), QStringLiteral("50"), QStringLiteral("10")}));
    EXPECT_EQ(game.betplace(), (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_TRUE(game.areaLabels().at(0).startsWith(QStringLiteral("1010 / ")));
    f.clock.advance(14000);
    EXPECT_EQ(game.timertext(), QStringLiteral("1"));
    // The tick from 1 to 0 is the one that closes betting.
    f.clock.advance(1000);
    EXPECT_FALSE(game.canbet());
    EXPECT_EQ(game.timertext(), QStringLiteral("0"));
}
