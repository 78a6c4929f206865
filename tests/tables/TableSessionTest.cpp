#include "TableSession.h"
#include "LobbyFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const TableKind Poker{QStringLiteral("/poker"), QStringLiteral("table-users"), QStringLiteral("blind_1"),
    QStringLiteral("poker_timer"), QStringLiteral("api/poker/status"), QStringLiteral("poker_table_id")};

} // namespace

TEST(TableSession, TriggersKeepTheGameIdBadTimersChangeNothingAndStaleRepliesAreDropped)
{
    LobbyFixture f;
    TableSession session(f.services(), Poker);
    QSignalSpy due(&session, &TableSession::statusDue);
    session.tableId = QStringLiteral("701");
    session.onTrigger(QStringLiteral("30001"));
    session.onTrigger(QStringLiteral("call_status"));
    EXPECT_EQ(session.gameID, QStringLiteral("30001"));
    ASSERT_EQ(due.count(), 2);
    const auto fields = session.statusForm().fields();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields.at(1), qMakePair(QStringLiteral("poker_table_id"), QStringLiteral("701")));
    EXPECT_EQ(fields.at(2), qMakePair(QStringLiteral("game_id"), QStringLiteral("30001")));

    session.onTimer(QStringLiteral("12"));
    session.onTimer(QStringLiteral("12.5"));
    session.onTimer(QStringLiteral("soon"));
    EXPECT_EQ(session.chaaltimer, 12);

    // The second request's reply came first: the first one's is late.
    const int first = due.at(0).first().toInt(), second = due.at(1).first().toInt();
    EXPECT_TRUE(session.fresh(second));
    EXPECT_FALSE(session.fresh(first));
    EXPECT_TRUE(session.fresh(session.nextRequest()));
    // Leaving without a connection needs no socket.
    EXPECT_FALSE(session.connected());
    session.close();
}
