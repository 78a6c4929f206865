// The pool table: the end of a deal from the totals, and what else it does
// differently from the deal table.
#include "../TableFixture.h"
#include "PointsPanel.h"
#include "SeriesVariants.h"

#include <gtest/gtest.h>

namespace {
// Only the user and the running total are filled in, the total as text. The verdicts below
// therefore rest on these two fields and on the list of players dealt in.
Pointss row(const char *user, int total)
{
    return Pointss{{}, QString::fromLatin1(user), {}, QString::number(total), {}};
}

GameUser dealtIn(const char *user)
{
    return GameUser{QString::fromLatin1(user), QStringLiteral("0"), {}, {}, {}, {}};
}
} // namespace

TEST(PoolEnd, TheTotalsDecide)
{
    struct Case
    {
        const char *name;
        QList<Pointss> points;
        QList<GameUser> players;
        DealEnd end;
    };
    const QList<GameUser> two{dealtIn("101"), dealtIn("9001")};
    const QList<GameUser> three{dealtIn("9001"), dealtIn("101"), dealtIn("9002")};
    // A player is out above 100, so 100 plays on and 101 loses. Of several rows for one player the
    // last counts: 9001 goes 20, 45, 110 and is out, which wins the game for 101. The own total is
    // looked at first, so 120 against 130 is still a loss. A win also needs exactly one opponent
    // dealt in: 9002 with 130 is ignored when only 9001 and 101 play, and with three dealt in the
    // game goes on.
    const Case cases[] = {
        {"own 100 plays on", {row("101", 100), row("9001", 40)}, two, DealEnd::NextDeal},
        {"own 101 is out", {row("101", 101), row("9001", 40)}, two, DealEnd::Lost},
        {"the opponent's last row counts", {row("9001", 20), row("101", 80), row("9001", 45), row("9001", 110)}, two,
            DealEnd::Won},
        {"the opponent is the other player dealt in, not one already out",
            {row("9002", 130), row("101", 30), row("9001", 60)}, {dealtIn("9001"), dealtIn("101")}, DealEnd::NextDeal},
        {"with three dealt in no win is decided", {row("101", 10), row("9001", 105), row("9002", 120)}, three,
            DealEnd::NextDeal},
        {"own out before a win", {row("101", 120), row("9001", 130)}, two, DealEnd::Lost},
    };
    for (const Case &c : cases) {
        CachetaGameData status;
        status.points = c.points;
        status.game_users = c.players;
        EXPECT_EQ(series::poolEnd(status, QStringLiteral("101")), c.end) << c.name;
    }
}

// A pool or tournament table that no longer seats the player keeps him
// watching: the rows as they come, the turn on the seat named by the status.
TEST(SeriesTable, AStatusWithoutTheOwnRowFillsTheSeatsAsTheyCome)
{
    for (const RummyVariant &variant : {series::pool(), series::tournament()}) {
        // Each variant gets a fresh table, so nothing from the pool run carries over into the
        // tournament run.
        TableFixture f(QStringLiteral("6"), variant);
        // The player is seated and named for the turn first, so the next status really takes both
        // away from him.
        f.feed(TableFixture::status("101"));
        QJsonObject missing = TableFixture::status("9002");
        // insert replaces the value of an existing key, so the own row is gone from table_users
        // while the rest of the status stays as built.
        missing.insert(QStringLiteral("table_users"),
            QJsonArray{TableFixture::user("9001", "Kabir"), TableFixture::user("9002", "Meera")});
        f.feed(missing);
        // Runs anything the status may have queued, so that the empty scene below shows the player
        // was not sent off the table.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.client->services().scenes.current().isEmpty()) << variant.title.toStdString();
        EXPECT_TRUE(f.seat(0).value(QStringLiteral("name")).toString().startsWith(QLatin1String("Kabir")));
        EXPECT_TRUE(f.seat(1).value(QStringLiteral("name")).toString().startsWith(QLatin1String("Meera")));
        EXPECT_FALSE(f.seat(2).value(QStringLiteral("occupied")).toBool());
        EXPECT_FALSE(f.seat(0).value(QStringLiteral("turn")).toBool());
        // The turn follows the user named in chaal, here 9002, to the seat his row filled, which
        // is the second one.
        EXPECT_TRUE(f.seat(1).value(QStringLiteral("turn")).toBool());
        EXPECT_FALSE(f.table->hand()->ischaal());
    }
}

TEST(PoolTable, TwoSeatsDropHiddenOnAnothersDeclareAndPointsFromRoundTwo)
{
    TableFixture f(QStringLiteral("2"), series::pool());
    EXPECT_EQ(f.table->seatCount(), 2);

    QJsonObject declared = TableFixture::status("9001");
    declared.insert(QStringLiteral("declare"), true);
    declared.insert(QStringLiteral("declare_user_id"), QStringLiteral("9001"));
    declared.insert(QStringLiteral("round"), 1);
    // A points row is present already in round 1, so the refusal below comes from the round number
    // and not from an empty list.
    declared.insert(QStringLiteral("points"),
        QJsonArray{QJsonObject{{QStringLiteral("user_id"), 101}, {QStringLiteral("total_points"), 40}}});
    f.feed(declared);
    EXPECT_TRUE(f.table->declareBackShown());
    // The pool hides the drop button once another player has declared. The deal table keeps it in
    // the same situation, so the difference belongs to the variant.
    EXPECT_FALSE(f.table->dropShown());
    f.table->showpoints();
    EXPECT_EQ(f.client->services().toasts.text(), QStringLiteral("Please play atleast one round to see the points"));
    // Only the round changes between the two feeds, and that alone lets the same call open the
    // panel.
    declared.insert(QStringLiteral("round"), 2);
    f.feed(declared);
    f.table->showpoints();
    EXPECT_EQ(f.client->services().panels.current(), QStringLiteral("RummyPoints"));
}

// After round r the panel lists r - 1 rows, a column per player dealt in,
// each player's rows filling it top-down; the rows of the round in play are
// left out.
TEST(PoolTable, ThePointsListARowPerFinishedRound)
{
    TableFixture f(QStringLiteral("2"), series::pool());
    const auto points = [](const char *user, const char *name, int deal, int total) {
        return QJsonObject{{QStringLiteral("user_id"), QString::fromLatin1(user)},
            {QStringLiteral("name"), QString::fromLatin1(name)}, {QStringLiteral("points"), QString::number(deal)},
            {QStringLiteral("total_points"), QString::number(total)}};
    };
    // Three deals for two players, in the order they were played. A cell reads as the total
    // followed by the deal's own points: Kabir's second deal adds 30 to 25 and shows as 55 ( +
    // 30).
    const QJsonArray rows{points("101", "Asha", 10, 10), points("9001", "Kabir", 25, 25), points("101", "Asha", 0, 10),
        points("9001", "Kabir", 30, 55), points("101", "Asha", 5, 15), points("9001", "Kabir", 0, 55)};
    // The same six rows are fed each time and only the round differs. Round 2 shows the first
    // deal, round 3 the first two, and the third deal, with totals 15 and 55, appears in neither.
    const struct
    {
        int round;
        QList<QStringList> cells;
    } cases[] = {
        {2, {{QStringLiteral("25 ( + 25)"), QStringLiteral("10 ( + 10)")}}},
        {3,
            {{QStringLiteral("25 ( + 25)"), QStringLiteral("10 ( + 10)")},
                {QStringLiteral("55 ( + 30)"), QStringLiteral("10 ( + 0)")}}},
    };
    for (const auto &c : cases) {
        QJsonObject s = TableFixture::status("101");
        s.insert(QStringLiteral("round"), c.round);
        s.insert(QStringLiteral("points"), rows);
        f.feed(s);
        f.table->showpoints();
        // The cast gives null when the open panel is of another type or there is none, so the
        // check after it has to stop the test before the pointer is used.
        auto *panel = qobject_cast<PointsPanel *>(f.client->services().panels.manager());
        ASSERT_TRUE(panel) << c.round;
        // Columns follow the order of the players in the status, 9001 and then 101, although the
        // points rows begin with 101.
        EXPECT_EQ(panel->headers(), QStringList({QStringLiteral("Player 1\nKabir"), QStringLiteral("Player 2\nAsha")}));
        QList<QStringList> cells;
        for (const QVariant &row : panel->rows())
            cells.append(row.toStringList());
        EXPECT_EQ(cells, c.cells) << c.round;
        // Closes the panel at once, so that the next round has to open it again and fill it from
        // its own status.
        f.client->services().panels.closeNow();
    }
}

TEST(PoolTable, TheStartGameAnswerSetsTheGame)
{
    TableFixture f(QStringLiteral("2"), series::pool());
    // The id arrives as a number and is kept as text.
    f.table->onStartGame(QByteArrayLiteral("{\"message\":\"Success\",\"game_id\":5007,\"code\":200}"));
    EXPECT_EQ(f.table->gameID(), QStringLiteral("5007"));
    // An answer that is not JSON must leave the game already set, rather than clear its id.
    f.table->onStartGame(QByteArrayLiteral("not json"));
    EXPECT_EQ(f.table->gameID(), QStringLiteral("5007"));
}
