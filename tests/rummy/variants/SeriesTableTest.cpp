// The deal table on the rummy core: what it does differently from a point
// table, the end of a deal and the points panel.
#include "../TableFixture.h"
#include "PointsBoard.h"
#include "SeriesVariants.h"

#include <gtest/gtest.h>

namespace {
struct DealTable : TableFixture
{
    DealTable() : TableFixture(QStringLiteral("2"), series::deal()) { }

    // The running deal's status, ended, with the table's winner so far.
    static QJsonObject ended(const char *tableWinner)
    {
        // Game status 2 marks the deal as ended. The deal's winner is 101 whatever argument is
        // given, so only table_winner_id tells whether the series goes on and who has won it.
        QJsonObject s = status("9001", 2);
        s.insert(QStringLiteral("winner_user_id"), QStringLiteral("101"));
        s.insert(QStringLiteral("table_winner_id"), QString::fromLatin1(tableWinner));
        s.insert(QStringLiteral("game_users_cards"), QJsonArray{});
        return s;
    }
};
} // namespace

TEST(DealEnd, TheTableWinnerDecidesWhatFollows)
{
    // An id of 0 means that nobody has won the table yet and another deal follows. The player's
    // own id is a win and any other a loss.
    const std::pair<const char *, DealEnd> cases[] = {
        {"0", DealEnd::NextDeal}, {"101", DealEnd::Won}, {"9001", DealEnd::Lost}};
    for (const auto &[winner, end] : cases) {
        CachetaGameData status;
        status.table_winner_id = QString::fromLatin1(winner);
        EXPECT_EQ(series::dealEnd(status, QStringLiteral("101")), end) << winner;
    }
}

TEST(DealTable, TurnAtOnceWaitingTextUntilTwoAreDealtAndDropOnAnothersDeclare)
{
    DealTable f;
    // The deal table shows no joining text for a timer event.
    f.table->onTimer(QStringLiteral("12"));
    EXPECT_TRUE(f.table->joinText().isEmpty());
    QJsonObject alone = TableFixture::status("101");
    // Keeps only the own row of game_users, while table_users still seats both. The waiting text
    // therefore depends on who is dealt in, not on who sits at the table, and the player gets no
    // turn although chaal names him.
    alone.insert(QStringLiteral("game_users"), QJsonArray{alone[QStringLiteral("game_users")].toArray().at(1)});
    f.feed(alone);
    EXPECT_TRUE(f.table->countdownShown());
    EXPECT_FALSE(f.table->hand()->ischaal());

    f.feed(TableFixture::status("101"));
    EXPECT_FALSE(f.table->countdownShown());
    // The clock has not moved since the status was fed, so the turn must be given while the status
    // is handled.
    EXPECT_TRUE(f.table->hand()->ischaal()); // no pause

    QJsonObject declared = TableFixture::status("9001");
    declared.insert(QStringLiteral("declare"), true);
    declared.insert(QStringLiteral("declare_user_id"), QStringLiteral("9001"));
    f.feed(declared);
    EXPECT_TRUE(f.table->declareBackShown());
    // Unlike at the pool table, the drop button stays after another player's declare.
    EXPECT_TRUE(f.table->dropShown());
}

TEST(DealTable, TheSeriesCountsDownFourteenSecondsThenResetsKeepingTheGame)
{
    DealTable f;
    f.feed(TableFixture::status("101"));
    f.feed(DealTable::ended("0"));
    ASSERT_TRUE(f.table->resultShown());
    EXPECT_FALSE(f.table->finalShown());
    // The count starts at 14, so one second shows 13, thirteen seconds show 1, and the fourteenth
    // closes the result.
    f.clock.advance(1000);
    EXPECT_EQ(f.table->countdownText(), QStringLiteral("New game starts in 13!"));
    f.clock.advance(12000);
    EXPECT_EQ(f.table->countdownText(), QStringLiteral("New game starts in 1!"));
    f.clock.advance(1000);
    EXPECT_FALSE(f.table->resultShown());
    // The reset clears the result and the drop button and brings the waiting text back, but the
    // game id has to survive it.
    EXPECT_EQ(f.table->gameID(), QStringLiteral("5002"));
    EXPECT_FALSE(f.table->dropShown());
    EXPECT_TRUE(f.table->countdownShown());
}

TEST(DealTable, TheTableWinnerEndsTheSeriesWithTheFinalText)
{
    const std::pair<const char *, QString> cases[] = {{"101", QStringLiteral("Congratulations!! You won!")},
        {"9001", QStringLiteral("Better Luck Next Time!! You Lost")}};
    for (const auto &[winner, text] : cases) {
        DealTable f;
        f.feed(TableFixture::status("101"));
        f.feed(DealTable::ended(winner));
        EXPECT_TRUE(f.table->finalShown());
        EXPECT_EQ(f.table->countdownText(), text);
        // Thirty seconds are more than twice the count between deals, so a countdown started by
        // mistake would have closed the result or replaced the final text by now.
        f.clock.advance(30000);
        EXPECT_TRUE(f.table->resultShown()) << "no countdown";
        EXPECT_EQ(f.table->countdownText(), text);
    }
}

TEST(DealTable, PointsNeedAFinishedDeal)
{
    DealTable f;
    f.feed(TableFixture::status("101"));
    f.table->showpoints();
    EXPECT_EQ(f.client->services().toasts.text(), QStringLiteral("Please play atleast one round to see the points"));
    EXPECT_TRUE(f.client->services().panels.current().isEmpty());

    QJsonObject s = TableFixture::status("101");
    // The points rows are the only change from the status fed before, and no round is given. Here
    // finished rows open the panel, whereas the pool table goes by the round number.
    s.insert(QStringLiteral("points"),
        QJsonArray{QJsonObject{{QStringLiteral("user_id"), 101}, {QStringLiteral("name"), QStringLiteral("Asha")},
                       {QStringLiteral("points"), 0}, {QStringLiteral("total_points"), 0}},
            QJsonObject{{QStringLiteral("user_id"), 9001}, {QStringLiteral("name"), QStringLiteral("Kabir")},
                {QStringLiteral("points"), 15}, {QStringLiteral("total_points"), 40}}});
    f.feed(s);
    f.table->showpoints();
    EXPECT_EQ(f.client->services().panels.current(), QStringLiteral("RummyPoints"));
}

TEST(PointsBoard, AColumnPerPlayerARowPerDeal)
{
    const auto row = [](const char *id, const char *name, const char *points, const char *total) {
        return points::Row{QString::fromLatin1(id), QString::fromLatin1(name), QString::fromLatin1(points),
            QString::fromLatin1(total)};
    };
    // The deal's format puts the total first and the deal's points in brackets: a total of 40
    // after a deal of 0 points reads 40 (0).
    const QString cell = series::deal().pointsCell;
    // Two players, two deals: the two columns as the table shows them.
    points::Board two = points::board({row("101", "Asha", "0", "0"), row("9001", "Kabir", "40", "40"),
                                          row("101", "Asha", "15", "15"), row("9001", "Kabir", "0", "40")},
        cell);
    EXPECT_EQ(two.headers, QStringList({QStringLiteral("Player 1 Asha"), QStringLiteral("Player 2 Kabir")}));
    // The rows carry no deal number. A player's first row belongs to the first deal and his second
    // row to the next, so four rows of two players make two deals.
    ASSERT_EQ(two.cells.size(), 2);
    EXPECT_EQ(two.cells[0], QStringList({QStringLiteral("0 (0)"), QStringLiteral("40 (40)")}));
    EXPECT_EQ(two.cells[1], QStringList({QStringLiteral("15 (15)"), QStringLiteral("40 (0)")}));

    // Three players; the third is out of the second deal and its cell stays empty.
    points::Board three =
        points::board({row("1", "A", "10", "10"), row("2", "B", "20", "20"), row("3", "C", "80", "80"),
                          row("1", "A", "5", "15"), row("2", "B", "0", "20")},
            cell);
    EXPECT_EQ(three.headers.size(), 3);
    ASSERT_EQ(three.cells.size(), 2);
    // The empty cell is kept, so that every row has as many cells as there are headers and the
    // columns stay aligned.
    EXPECT_EQ(three.cells[1], QStringList({QStringLiteral("15 (5)"), QStringLiteral("20 (0)"), QString()}));
    // Without any points there are no rows at all, not one empty row.
    EXPECT_TRUE(points::board({}, cell).cells.isEmpty());

    // The pool's formats, and only the columns asked for (a player out is left out).
    const RummyVariant pool = series::pool();
    // The last argument lists the users who get a column. C's row is skipped, and A's two rows
    // still fill two deals although C's lies between them.
    points::Board columns =
        points::board({row("1", "A", "10", "10"), row("3", "C", "80", "80"), row("1", "A", "5", "15")}, pool.pointsCell,
            pool.pointsHeader, {QStringLiteral("1")});
    EXPECT_EQ(columns.headers, QStringList{QStringLiteral("Player 1\nA")});
    EXPECT_EQ(columns.cells, (QList<QStringList>{{QStringLiteral("10 ( + 10)")}, {QStringLiteral("15 ( + 5)")}}));
}
