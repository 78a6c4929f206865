/*
 * Drives ColourHistory against the rig's scripted server and checks the rows it builds for own
 * bets, past rounds, the strip of five and the details of one bet. Each test sets the room,
 * prepares a reply, triggers a fetch and turns the event loop until the reply has been handled.
 * The helpers build the two list bodies, which differ in shape: own bets come under game_data,
 * rounds under last_winning.
 */
#include "ColourHistory.h"
#include "AccountRig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The middle part of these paths is the room name that the tests hand to setRoom before fetching.
const QString Mine = QStringLiteral("api/ColorPrediction/myHistory");
const QString Game = QStringLiteral("api/ColorPrediction/GameHistory");
const QString Details = QStringLiteral("api/ColorPrediction/get_bet_details");

QByteArray compact(const QJsonObject &body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Ids and periods are numbered from the list's length before each append, so they stay distinct
// across copies: the first row gets id 1 and period 60000, the second id 2 and period 60001.
QByteArray bets(const QList<std::tuple<const char *, const char *, const char *>> &rows, int copies = 1)
{
    QJsonArray list;
    for (int i = 0; i < copies; ++i) {
        for (const auto &[bet, amount, won] : rows)
            list.append(QJsonObject{{QStringLiteral("id"), QString::number(list.size() + 1)},
                {QStringLiteral("color_prediction_id"), QStringLiteral("6000%1").arg(list.size())},
                {QStringLiteral("bet"), QLatin1String(bet)}, {QStringLiteral("amount"), QLatin1String(amount)},
                {QStringLiteral("winning_amount"), QLatin1String(won)}});
    }
    return compact({{QStringLiteral("game_data"), list}});
}

// Ids fall from 900. Only the first winning number can be set; the others follow from their
// position, so rounds(3) gives 7, 1, 2.
QByteArray rounds(int count, const QString &first = QStringLiteral("7"))
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(900 - i)},
            {QStringLiteral("winning"), i == 0 ? first : QString::number(i % 10)}});
    return compact({{QStringLiteral("last_winning"), list}, {QStringLiteral("code"), 200}});
}

} // namespace

TEST(ColourHistory, RowsReadTheBetItsSizeItsDotsAndItsOutcome)
{
    AccountRig rig;
    ColourHistory history(*rig.services);
    history.setRoom(QStringLiteral("ColorPrediction"));
    rig.server.replyOnly(Mine,
        bets({{"16", "10.00", "0.00"}, {"3", "20.00", "180.00"}, {"12", "5.00", "0.00"}, {"0", "1.00", "0.00"},
            {"11", "2.00", "9.00"}, {"15", "4.00", "8.00"}}));
    history.clickedmyhistory();
    ASSERT_TRUE(AccountRig::waitFor([&] { return history.myHistory().size() == 6; }));
    // Rows keep the order of the reply. A winning amount of zero gives FAILED and the stake with a
    // minus, so 10.00 becomes -10.00. Otherwise the win is shown without the stake taken off:
    // 20.00 staked and 180.00 won gives +180.00.
    const struct
    {
        const char *label, *size, *outcome, *amount;
        // Lists are compared whole, so the order of the two dots for 0 counts. The codes 12, 15
        // and 16 carry no dots.
        QStringList dots;
    } expected[] = {
        {"Small", "Small", "FAILED", "-10.00", {}},
        {"3", "SMALL", "SUCCESS", "+180.00", {QStringLiteral("green")}},
        {"Red", "BIG", "FAILED", "-5.00", {}},
        {"0", "SMALL", "FAILED", "-1.00", {QStringLiteral("red"), QStringLiteral("violet")}},
        {"Violet", "BIG", "SUCCESS", "+9.00", {QStringLiteral("blue")}},
        {"Big", "BIG", "SUCCESS", "+8.00", {}},
    };
    for (int i = 0; i < 6; ++i) {
        const QVariantMap row = history.myHistory().at(i).toMap();
        EXPECT_EQ(row.value(QStringLiteral("label")).toString(), QLatin1String(expected[i].label)) << i;
        EXPECT_EQ(row.value(QStringLiteral("size")).toString(), QLatin1String(expected[i].size)) << i;
        EXPECT_EQ(row.value(QStringLiteral("outcome")).toString(), QLatin1String(expected[i].outcome)) << i;
        EXPECT_EQ(row.value(QStringLiteral("amount")).toString(), QLatin1String(expected[i].amount)) << i;
        EXPECT_EQ(row.value(QStringLiteral("dots")).toStringList(), expected[i].dots) << i;
    }
}

TEST(ColourHistory, ListsStopAtElevenRowsAndTheStripAtFive)
{
    AccountRig rig;
    ColourHistory history(*rig.services);
    history.setRoom(QStringLiteral("ColorPrediction"));
    // Fifteen entries exceed both limits, so the sizes 11 and 5 below come from the cut and not
    // from the length of the reply.
    rig.server.replyOnly(Mine, bets({{"1", "1.00", "0.00"}}, 15));
    rig.server.replyOnly(Game, rounds(15, QStringLiteral("5")));
    history.clickedmyhistory();
    history.clickedgamehistory();
    history.fetch(ColourHistory::List::Five);
    // The replies may land in any order, so the wait asks for all three sizes at once. The strip
    // and the game history are both filled from the rounds reply.
    ASSERT_TRUE(AccountRig::waitFor([&] {
        return history.myHistory().size() == 11 && history.gameHistory().size() == 11 && history.lastFive().size() == 5;
    }));
    EXPECT_TRUE(history.gameHistoryOpen());
    const QVariantMap first = history.lastFive().first().toMap();
    EXPECT_EQ(first.value(QStringLiteral("winning")).toString(), QStringLiteral("5"));
    EXPECT_EQ(first.value(QStringLiteral("picture")).toInt(), 2);
    EXPECT_EQ(history.gameHistory().first().toMap().value(QStringLiteral("size")).toString(), QStringLiteral("BIG"));
}

// Two fetches of one list on the way: the one answered last is shown alone;
// a reply for a room the screen has left is dropped.
TEST(ColourHistory, OverlappingFetchesShowTheLastReplyAndOldRoomsNone)
{
    AccountRig rig;
    ColourHistory history(*rig.services);
    history.setRoom(QStringLiteral("ColorPrediction"));
    rig.server.reply(Game, rounds(3));
    rig.server.reply(Game, rounds(2));
    // Both replies are held until both posts have arrived, which makes sure that the two fetches
    // overlap.
    rig.server.hold(Game);
    history.clickedgamehistory();
    history.clickedgamehistory();
    ASSERT_TRUE(rig.waitForPosts(Game, 2));
    rig.server.release(Game);
    // The condition never holds, so this spends the full 400 ms and gives the second reply time to
    // land after the first.
    AccountRig::waitFor([] { return false; }, 400);
    // Either reply may come last, so 2 and 3 rows are both right; 5 rows would mean that one reply
    // was appended to the other.
    EXPECT_TRUE(history.gameHistory().size() == 2 || history.gameHistory().size() == 3);

    rig.server.replyOnly(Game, rounds(4));
    rig.server.hold(Game);
    history.clickedgamehistory();
    // The count runs over the whole test: the two fetches above and this one make 3.
    ASSERT_TRUE(rig.waitForPosts(Game, 3));
    // The room has to change after the post has gone out and before the reply is released, or the
    // reply would not be a late one.
    history.setRoom(QStringLiteral("ColorPrediction5Min"));
    rig.server.release(Game);
    AccountRig::waitFor([] { return false; }, 400);
    EXPECT_TRUE(history.gameHistory().isEmpty());
}

// The details carry the tapped bet's own period, asked for by user and bet.
TEST(ColourHistory, DetailsShowTheTappedBetsPeriod)
{
    AccountRig rig;
    ColourHistory history(*rig.services);
    history.setRoom(QStringLiteral("ColorPrediction"));
    // The reply names no period, so the 60007 expected in the rows can only come from the second
    // argument of ShowDetails.
    rig.server.replyOnly(Details,
        compact(
            {{QStringLiteral("bet_id_details"),
                 QJsonObject{{QStringLiteral("id"), QStringLiteral("41")},
                     {QStringLiteral("winning"), QStringLiteral("2")}, {QStringLiteral("bet"), QStringLiteral("16")},
                     {QStringLiteral("amount"), QStringLiteral("30.00")},
                     {QStringLiteral("winning_amount"), QStringLiteral("0.00")}}},
                {QStringLiteral("code"), 200}}));
    history.ShowDetails(QStringLiteral("41"), QStringLiteral("60007"));
    ASSERT_TRUE(AccountRig::waitFor([&] { return history.detailsShown(); }));
    const QStringList rows = history.details();
    // An assertion that ends the test, as the fixed indexes below would run past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], QStringLiteral("41"));
    EXPECT_EQ(rows[1], QStringLiteral("60007"));
    EXPECT_EQ(rows[6], QStringLiteral("Failed"));
    EXPECT_EQ(rows[7], QStringLiteral("-0.0"));
    EXPECT_EQ(rows[9], QStringLiteral("small"));
    const auto asked = rig.server.posts(Details);
    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(asked[0].size(), 2);
    EXPECT_EQ(asked[0][1], qMakePair(QStringLiteral("bet_id"), QStringLiteral("41")));

    // With the first bet's details still open, detailsShown could be true whatever the second
    // reply did.
    history.closeDetails();
    rig.server.replyOnly(
        Details, compact({{QStringLiteral("message"), QStringLiteral("No such bet")}, {QStringLiteral("code"), 406}}));
    history.ShowDetails(QStringLiteral("99"), QStringLiteral("60007"));
    ASSERT_TRUE(rig.waitForPosts(Details, 2));
    // The post shows only that the request went out; the refusal needs time to be handled before
    // its lack of effect means anything.
    AccountRig::settle();
    EXPECT_FALSE(history.detailsShown());
}
