/*
 * Covers the table session, the reduced Teen Patti table and the record builder for emits, on a
 * fixture that supplies services, server and clock. A trigger brings a game id or a plain word;
 * the session keeps the id, posts its status form and reports through statusReady. Request numbers
 * let it drop late replies, and a limit on open calls keeps a flood of triggers from becoming a
 * flood of posts.
 */
#include "TableSession.h"
#include "Json.h"
#include "LobbyFixture.h"
#include "TPSocketManager.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The tests below lean on the last two values: the path the status is posted to, and the name the
// table id has in the form.
const TableKind Poker{QStringLiteral("/poker"), QStringLiteral("table-users"), QStringLiteral("blind_1"),
    QStringLiteral("poker_timer"), QStringLiteral("api/poker/status"), QStringLiteral("poker_table_id")};

} // namespace

TEST(TableSession, TriggersKeepTheGameIdAndFetchBadTimersChangeNothingAndStaleRepliesAreDropped)
{
    LobbyFixture f;
    TableSession session(f.services(), Poker);
    QSignalSpy ready(&session, &TableSession::statusReady);
    session.tableId = QStringLiteral("701");
    session.onTrigger(QStringLiteral("30001"));
    // A word that is no game id still fetches, but it must leave the stored 30001 alone.
    session.onTrigger(QStringLiteral("call_status"));
    EXPECT_EQ(session.gameID, QStringLiteral("30001"));
    const auto fields = session.statusForm().fields();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields.at(1), qMakePair(QStringLiteral("poker_table_id"), QStringLiteral("701")));
    EXPECT_EQ(fields.at(2), qMakePair(QStringLiteral("game_id"), QStringLiteral("30001")));
    // Two posts for two triggers: the word counts as much as the id does.
    ASSERT_TRUE(f.waitFor([&] { return f.server.posts(QStringLiteral("/api/poker/status")).size() == 2; }));
    ASSERT_TRUE(f.waitFor([&] { return ready.count() >= 1; }));

    session.onTimer(QStringLiteral("12"));
    // Neither a fraction nor a word replaces the timer, so the 12 set before stands.
    session.onTimer(QStringLiteral("12.5"));
    session.onTimer(QStringLiteral("soon"));
    EXPECT_EQ(session.chaaltimer, 12);

    // A reply to an earlier request than the last applied is late.
    EXPECT_TRUE(session.fresh(4));
    // Request 3 is behind the applied 4 and refused, and the refusal must not lower the mark. An
    // equal number still passes, as the second 4 shows.
    EXPECT_FALSE(session.fresh(3));
    EXPECT_TRUE(session.fresh(4));
    EXPECT_FALSE(session.connected());
}

TEST(ReducedTeenPattiTable, ARefusalOnlyToastsAndEverySeatShowsNameAndShortBalance)
{
    LobbyFixture f;
    TPSocketManager table(f.services(), TeenPattiData{QStringLiteral("10"), 0});
    table.onGetTable(QByteArrayLiteral(R"({"message":"Insufficient balance","table_data":[],"code":406})"));
    EXPECT_EQ(f.services().toasts.text(), QStringLiteral("Insufficient balance"));
    f.clock.advance(5000);
    // Five seconds give a delayed leave time to happen; this table must show the toast and stay
    // where it is.
    EXPECT_NE(f.scene(), QStringLiteral("DODAvudEduz"));

    const QString me = f.config().GetId();
    const auto row = [](const QString &id, const char *wallet) {
        const QString name = QStringLiteral("n") + id;
        return QJsonObject{{QStringLiteral("user_id"), id}, {QStringLiteral("name"), name},
            {QStringLiteral("wallet"), QString::fromLatin1(wallet)}};
    };
    // The own row comes last here but must become seat 0, with the others behind it in their old
    // order. User id "0" marks an empty seat, which keeps its place as seat 2. The balances are
    // shortened to thousands with one decimal: 12345 reads 12.3k.
    const QJsonObject o{{QStringLiteral("table_users"),
        QJsonArray{row(QStringLiteral("b1"), "2500"), row(QStringLiteral("0"), "0"), row(me, "12345")}}};
    table.onStatus(*json::parse<TPGameResponseData>(QJsonDocument(o).toJson()));
    const QVariantList seats = table.seats();
    ASSERT_EQ(seats.size(), 3);
    EXPECT_EQ(seats.at(0).toMap().value(QStringLiteral("balance")).toString(), QStringLiteral("12.3k"));
    EXPECT_EQ(seats.at(1).toMap().value(QStringLiteral("balance")).toString(), QStringLiteral("2.5k"));
    EXPECT_FALSE(seats.at(2).toMap().value(QStringLiteral("occupied")).toBool()); // the gap is kept
}

// Each emit record keeps the order the server is told: the id and token lead
// a record that does not place them, and stand where one does.
TEST(TableSession, EmitRecordsKeepTheirFieldOrder)
{
    const QString id = QStringLiteral("101");
    const QString token = QStringLiteral("t0k");
    const json::Fields none;
    struct Case
    {
        json::Fields given;
        QString text;
    };
    // An entry for user_id or token with an empty value marks the place where the real one goes.
    // With no such entries both are put in front, as in the first two cases; the last two keep the
    // token behind "plus".
    const QList<Case> cases = {
        {none, QStringLiteral(R"({"user_id":"101","token":"t0k"})")},
        {{{QStringLiteral("boot_value"), QStringLiteral("10")}},
            QStringLiteral(R"({"user_id":"101","token":"t0k","boot_value":"10"})")},
        {{{QStringLiteral("user_id"), {}}, {QStringLiteral("plus"), QStringLiteral("1")},
             {QStringLiteral("token"), {}}},
            QStringLiteral(R"({"user_id":"101","plus":"1","token":"t0k"})")},
        {{{QStringLiteral("user_id"), {}}, {QStringLiteral("plus"), QStringLiteral("0")}, {QStringLiteral("token"), {}},
             {QStringLiteral("rule"), QStringLiteral("2")}, {QStringLiteral("amount"), QStringLiteral("50.5")}},
            QStringLiteral(R"({"user_id":"101","plus":"0","token":"t0k","rule":"2","amount":"50.5"})")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(json::objectText(sessionRecord(c.given, id, token)), c.text) << c.text.toStdString();
}

// A server that floods triggers gets a few status calls in flight and one
// more as one ends, which asks for the game the last trigger named.
TEST(TableSession, AFloodOfTriggersKeepsAFewStatusCallsInFlight)
{
    LobbyFixture f;
    TableSession session(f.services(), Poker);
    QSignalSpy ready(&session, &TableSession::statusReady);
    session.tableId = QStringLiteral("701");
    for (int i = 1; i <= 100; ++i)
        session.onTrigger(QString::number(30000 + i));
    const auto posts = [&] { return f.server.posts(QStringLiteral("/api/poker/status")); };
    // The calls let out at once, and one more for all the triggers held back: 100 triggers must
    // not make 100 posts.
    const qsizetype most = FetchLimit::MostAtOnce + 1;
    ASSERT_TRUE(f.waitFor([&] { return posts().size() >= most && ready.count() >= 1; }));
    // Waits 300 ms for something that never comes true, so that a post too many has time to arrive
    // before the count is checked.
    f.waitFor([] { return false; }, 300);
    ASSERT_EQ(posts().size(), most);
    // The form now names game 30100. Finding it among the posts shows that the last trigger was
    // not lost with those held back.
    EXPECT_TRUE(posts().contains(session.statusForm().fields())) << "the last game was not asked for";

    // Once they are answered a trigger is fetched at once again.
    session.onTrigger(QStringLiteral("call_status"));
    EXPECT_TRUE(f.waitFor([&] { return posts().size() == most + 1; }));
}
