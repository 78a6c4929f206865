// The tournament table on the rummy core: the round's countdown, the info line
// and seat totals, and what follows a deal.
#include "../TableFixture.h"
#include "SeriesVariants.h"

#include <gtest/gtest.h>

namespace {
// Sets up the shared table fixture with the tournament rules. The static builders return whole
// status replies, so a test can feed them one after another or change a copy first.
struct TournamentTable : TableFixture
{
    TournamentTable() : TableFixture(QStringLiteral("6"), series::tournament()) { }

    static QJsonObject running()
    {
        // Starts from the fixture's ordinary reply and adds what a tournament needs: 80 total
        // points for the first user, deal 2 of 3, and round 1 of 4.
        QJsonObject s = status("9001");
        QJsonArray users = s[QStringLiteral("table_users")].toArray();
        QJsonObject kabir = users.at(0).toObject();
        kabir.insert(QStringLiteral("total_points"), 80);
        // Qt's JSON types are values, so the changed row goes back into the array and the array
        // back into the reply. Without both steps the 80 points would stay in a local copy.
        users.replace(0, kabir);
        s.insert(QStringLiteral("table_users"), users);
        s.insert(QStringLiteral("table_detail"),
            QJsonObject{{QStringLiteral("tournament_id"), 3}, {QStringLiteral("round"), 1},
                {QStringLiteral("total_deal_round"), 3}, {QStringLiteral("deal_round"), 2}});
        s.insert(QStringLiteral("total_round"), 4);
        return s;
    }

    static QJsonObject ended(const char *message, const char *tableWinner)
    {
        // Builds on running(), so the deal and round counters match the reply fed before it. User
        // 101 wins the deal whatever is passed in; the message and the table winner are what tell
        // an ordinary deal from the last one.
        QJsonObject s = running();
        s.insert(QStringLiteral("game_status"), 2);
        s.insert(QStringLiteral("winner_user_id"), QStringLiteral("101"));
        s.insert(QStringLiteral("table_winner_id"), QString::fromLatin1(tableWinner));
        s.insert(QStringLiteral("message"), QString::fromLatin1(message));
        s.insert(QStringLiteral("next_round_start_time"), QStringLiteral("06:30 PM"));
        return s;
    }
};
} // namespace

TEST(TournamentTable, TheRoundStartCountsDownInMinutesOrSecondsAndHidesAtZero)
{
    struct Case
    {
        const char *event, *text;
        bool shown;
    };
    // 75 is 1 * 60 + 15, and 59 has no minute part. For -75, division that truncates towards zero
    // gives -1 minute and -15 seconds, so the text is still written, but the countdown is hidden
    // from zero down.
    const Case cases[] = {{"75", "Round will start in 1 min 15 sec", true}, {"59", "Round will start in 59 sec", true},
        {"0", "Round will start in 0 sec", false}, {"-75", "Round will start in -1 min -15 sec", false}};
    TournamentTable f;
    for (const Case &c : cases) {
        f.table->OnTurnamentTimer(QString::fromLatin1(c.event));
        EXPECT_EQ(f.table->joinText(), QString::fromLatin1(c.text));
        EXPECT_EQ(f.table->countdownShown(), c.shown) << c.event;
    }
    f.table->OnTurnamentTimer(QStringLiteral("soon"));
    // One table serves all the cases, so the text left standing is the one from the last case,
    // -75.
    EXPECT_EQ(f.table->joinText(), QString::fromLatin1(cases[3].text)) << "unreadable: nothing changes";
}

TEST(TournamentTable, TheInfoLineCountsDealsAndRoundsAndNamesCarryTotals)
{
    TournamentTable f;
    f.feed(TournamentTable::running());
    EXPECT_EQ(f.table->info(), QStringLiteral("Deal: 2/3  ,  Round: 1/4"));
    EXPECT_EQ(f.seat(1).value(QStringLiteral("name")).toString(), QStringLiteral("Kabir (80)"));

    QJsonObject without = TournamentTable::running();
    // The list now holds user 9001 alone, so the reply has no row for the own player. The table
    // must not answer that by going to the home scene.
    without.insert(QStringLiteral("table_users"), QJsonArray{TableFixture::user("9001", "Kabir")});
    f.feed(without);
    EXPECT_NE(f.client->scenes().current(), QStringLiteral("DODAvudEduz")) << "a reply without the own row stays";
}

TEST(TournamentTable, ADealThatDoesNotEndTheTournamentReturnsToTheListAfterFiveSeconds)
{
    TournamentTable f;
    f.feed(TournamentTable::running());
    f.feed(TournamentTable::ended("Round 1 is over", "0"));
    EXPECT_EQ(f.client->services().toasts.text(), QStringLiteral("Round 1 is over"));
    EXPECT_EQ(f.table->roundText(), QStringLiteral("06:30 PM"));
    EXPECT_FALSE(f.table->finalShown());
    // The test moves the clock itself: at 4999 ms the return is one millisecond short, and the
    // next step reaches 5000.
    f.clock.advance(4999);
    EXPECT_NE(f.client->scenes().current(), QStringLiteral("Select Tournament"));
    f.clock.advance(1);
    EXPECT_TRUE(f.waitFor([&] { return f.client->scenes().current() == QLatin1String("Select Tournament"); }));
}

TEST(TournamentTable, TheLastDealStaysOnTheResultWithTheFinalText)
{
    TournamentTable f;
    f.feed(TournamentTable::running());
    f.feed(TournamentTable::ended("Game Completed", "101"));
    EXPECT_TRUE(f.table->finalShown());
    EXPECT_EQ(f.table->countdownText(), QStringLiteral("Congratulations!! You won!"));
    // The reply does carry 06:30 PM as the next start, but after the last deal no next round may
    // be announced.
    EXPECT_TRUE(f.table->roundText().isEmpty());
    // Four times the five seconds of an ordinary deal. The events are then processed, so a scene
    // change that was wrongly queued would show in the check below.
    f.clock.advance(20000);
    QCoreApplication::processEvents();
    EXPECT_NE(f.client->scenes().current(), QStringLiteral("Select Tournament"));
    EXPECT_TRUE(f.table->resultShown());
}
