#include "TableSession.h"
#include "Json.h"
#include "LobbyFixture.h"
#include "TPSocketManager.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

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
    session.onTrigger(QStringLiteral("call_status"));
    EXPECT_EQ(session.gameID, QStringLiteral("30001"));
    const auto fields = session.statusForm().fields();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields.at(1), qMakePair(QStringLiteral("poker_table_id"), QStringLiteral("701")));
    EXPECT_EQ(fields.at(2), qMakePair(QStringLiteral("game_id"), QStringLiteral("30001")));
    ASSERT_TRUE(f.waitFor([&] { return f.server.posts(QStringLiteral("/api/poker/status")).size() == 2; }));
    ASSERT_TRUE(f.waitFor([&] { return ready.count() >= 1; }));

    session.onTimer(QStringLiteral("12"));
    session.onTimer(QStringLiteral("12.5"));
    session.onTimer(QStringLiteral("soon"));
    EXPECT_EQ(session.chaaltimer, 12);

    // A reply to an earlier request than the last applied is late.
    EXPECT_TRUE(session.fresh(4));
    EXPECT_FALSE(session.fresh(3));
    EXPECT_TRUE(session.fresh(4));
    EXPECT_FALSE(session.connected());
}

TEST(ReducedTeenPattiTable, ARefusalOnlyToastsAndEverySeatShowsNameAndShortBalance)
{
    LobbyFixture f;
    TPSocketManager table(f.services(), TeenPattiData{QStringLiteral("10"), 0});
    table.onGetTable(QStringLiteral(R"({"message":"Insufficient balance","table_data":[],"code":406})"));
    EXPECT_EQ(f.services().toasts.text(), QStringLiteral("Insufficient balance"));
    f.clock.advance(5000);
    EXPECT_NE(f.scene(), QStringLiteral("DODAvudEduz"));

    const QString me = f.config().GetId();
    const auto row = [](const QString &id, const char *wallet) {
        const QString name = QStringLiteral("n") + id;
        return QJsonObject{{QStringLiteral("user_id"), id}, {QStringLiteral("name"), name},
            {QStringLiteral("wallet"), QString::fromLatin1(wallet)}};
    };
    const QJsonObject o{{QStringLiteral("table_users"),
        QJsonArray{row(QStringLiteral("b1"), "2500"), row(QStringLiteral("0"), "0"), row(me, "12345")}}};
    table.onStatus(*json::parse<TPGameResponseData>(QJsonDocument(o).toJson()));
    const QVariantList seats = table.seats();
    ASSERT_EQ(seats.size(), 3);
    EXPECT_EQ(seats.at(0).toMap().value(QStringLiteral("balance")).toString(), QStringLiteral("12.3k"));
    EXPECT_EQ(seats.at(1).toMap().value(QStringLiteral("balance")).toString(), QStringLiteral("2.5k"));
    EXPECT_FALSE(seats.at(2).toMap().value(QStringLiteral("occupied")).toBool()); // the gap is kept
}
