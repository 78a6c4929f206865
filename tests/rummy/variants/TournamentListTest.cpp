// The tournament list's rows: the main button by state, the two countdowns,
// the colour tags; the info panel's rows; and the list against the server.
#include "../../tables/LobbyFixture.h"
#include "../TableFixture.h"
#include "TournamnetHandler.h"

#include <gtest/gtest.h>

namespace {
// Makes a row with registration texts but no start time, so a test that wants the start countdown
// has to set start_time_in_second itself.
Tournament tournament(int status, int canRegister = 1, int completed = 0)
{
    Tournament t;
    t.id = 7;
    t.name = QStringLiteral("Cup <b>");
    t.tournament_status = status;
    t.can_register = canRegister;
    t.is_completed = completed;
    t.registration_start_time_format = QStringLiteral("10:00 AM");
    t.registration_start_date_format = QStringLiteral("27-12-2026");
    return t;
}
} // namespace

TEST(TournamentRow, TheMainButtonFollowsTheStateAndACompletedOneChecksThePrize)
{
    using Click = TurnamentList::Click;
    struct Case
    {
        int status, canRegister, completed;
        const char *text;
        bool enabled;
        Click click;
        const char *look = "plain";
    };
    // A completed tournament is decided first: status 5 offers the prize when completed and reads
    // Expired otherwise. can_register matters for status 3, where it enables or disables Join,
    // while status 0 can be joined even with 0. The disabled Join keeps its click action, so the
    // enabled flag has to be checked as well.
    const Case cases[] = {
        {0, 0, 0, "Join", true, Click::Join},
        {1, 1, 0, "Joined", false, Click::None},
        {2, 0, 0, "Take Seat", true, Click::TakeSeat, "green"},
        {4, 1, 0, "Take Seat", true, Click::TakeSeat, "green"},
        {5, 1, 0, "<font color=\"#504a49\">Expired</font>", false, Click::None, "grey"},
        {3, 0, 0, "Join", false, Click::Join},
        {3, 1, 0, "Join", true, Click::Join},
        // Drawn as a button that works, not as an expired one.
        {5, 0, 1, "Check Prize", true, Click::Prize},
    };
    ManualClock clock;
    for (const Case &c : cases) {
        TurnamentList row(clock, {});
        row.SetData(tournament(c.status, c.canRegister, c.completed));
        EXPECT_EQ(row.buttonText(), QString::fromLatin1(c.text)) << c.status;
        EXPECT_EQ(row.buttonEnabled(), c.enabled) << c.status;
        EXPECT_EQ(row.click(), c.click) << c.status;
        EXPECT_EQ(row.buttonLook(), QLatin1String(c.look)) << c.status;
    }
}

TEST(TournamentRow, TheStartCountdownAsksForAFreshListWhenItTicksDownToFiveMinutes)
{
    ManualClock clock;
    int refreshes = 0;
    TurnamentList::Calls calls;
    // Counts the requests only and loads nothing, so the rows keep counting down from the data
    // they were given.
    calls.refresh = [&](TurnamentList &) { ++refreshes; };
    TurnamentList row(clock, calls);
    Tournament t = tournament(0);
    // Two seconds above five minutes, so the second tick reaches 300 and must ask for one refresh.
    // The third tick, to 299, must not ask again.
    t.start_time_in_second = QStringLiteral("302");
    row.SetData(t);
    EXPECT_EQ(row.timeText(), QStringLiteral("Start In: 05:02"));
    EXPECT_EQ(row.registrationDetail(),
        QStringLiteral("Registration Starts at <font color=\"#ffffffff\">10:00 AM</font> 27-12-2026"));
    clock.advance(1000);
    EXPECT_EQ(row.timeText(), QStringLiteral("Start In: 05:01"));
    EXPECT_EQ(refreshes, 0);
    clock.advance(1000);
    EXPECT_EQ(row.timeText(), QStringLiteral("Start In: 05:00"));
    EXPECT_EQ(refreshes, 1);
    clock.advance(1000);
    EXPECT_EQ(refreshes, 1);

    // Shares the counter with the first row, which goes on ticking below 300 and adds nothing. If
    // a start at 300 asked too, a fresh list arriving with that value could at once ask for
    // another.
    TurnamentList atFive(clock, calls);
    t.start_time_in_second = QStringLiteral("300");
    atFive.SetData(t);
    clock.advance(1000);
    EXPECT_EQ(refreshes, 1) << "a countdown that starts at 300 does not refresh";
}

TEST(TournamentRow, TheRoundAndTheStartCountDownEachOnTheirOwn)
{
    ManualClock clock;
    TurnamentList row(clock, {});
    Tournament t = tournament(2);
    // An upcoming round with time left takes over the registration line. The start countdown has
    // its own text, and one tick of the clock moves both.
    t.upcoming_round = QStringLiteral("2");
    t.upcoming_round_time = 45;
    t.start_time_in_second = QStringLiteral("600");
    row.SetData(t);
    EXPECT_EQ(row.registrationDetail(), QStringLiteral("Round 2 Start In : 00:45"));
    EXPECT_EQ(row.timeText(), QStringLiteral("Start In: 10:00"));
    clock.advance(1000);
    EXPECT_EQ(row.registrationDetail(), QStringLiteral("Round 2 Start In : 00:44"));
    EXPECT_EQ(row.timeText(), QStringLiteral("Start In: 09:59"));

    TurnamentList over(clock, {});
    // With no time left, the registration line drops the round number and shows zero. The start
    // time of -3 is likewise shown as 00:00 and not as a negative time.
    t.upcoming_round_time = 0;
    t.start_time_in_second = QStringLiteral("-3");
    over.SetData(t);
    EXPECT_EQ(over.registrationDetail(), QStringLiteral("Start In: 00:00"));
    EXPECT_EQ(over.timeText(), QStringLiteral("Start In: 00:00"));
    // A missing start time is different from one that has run out: the text stays empty instead of
    // showing 00:00.
    TurnamentList none(clock, {});
    none.SetData(tournament(0));
    EXPECT_TRUE(none.timeText().isEmpty());

    EXPECT_EQ(TurnamentList::FormatTime(65), QStringLiteral("01:05"));
    // Minutes do not roll over into hours: 6000 seconds are 100 full minutes.
    EXPECT_EQ(TurnamentList::FormatTime(6000), QStringLiteral("100:00"));
}

TEST(TournamentRow, ColourTagsAreDrawnAndTheServersWordsStayText)
{
    // The tag carries its alpha digits last and Qt reads them first, so the 44 moves to the front
    // of 112233.
    EXPECT_EQ(drawColourTags(QStringLiteral("a <color=#11223344>b</color> c")),
        QStringLiteral("a <font color=\"#44112233\">b</font> c"));
    ManualClock clock;
    TurnamentList row(clock, {});
    Tournament t = tournament(0);
    // The time is placed inside a text with font tags, so markup within the server's own words
    // must not come through as a tag.
    t.registration_start_time_format = QStringLiteral("<img src=x>");
    row.SetData(t);
    EXPECT_FALSE(row.registrationDetail().contains(QStringLiteral("<img")));
}

TEST(TournamentInfo, RoundsAndPrizesAreListedAndTheDateTurnedRound)
{
    TableFixture f;
    TournamnetHandler handler(f.client->services());
    TournamentInfo info;
    info.start_date = QStringLiteral("2026-12-31");
    info.registration_fee = 10;
    info.winning_amount = 500;
    info.max_player = 50;
    info.rounds = {{1, QStringLiteral("06:00 PM")}, {2, QStringLiteral("06:30 PM")}};
    // A prize covers a span of places, and the text is built from its two ends: 1 to 1 reads 1
    // Position, 2 to 5 reads 2-5 Positions.
    info.prizes = {{1, 1, QStringLiteral("1"), QStringLiteral("250")},
        {2, 5, QStringLiteral("4"), QStringLiteral("25")}, {3, 3, QStringLiteral("1"), QStringLiteral("10")}};
    handler.SetInfoData(info);
    handler.SetInfoData(info); // a second opening lists each row once
    ASSERT_TRUE(handler.infoShown());
    EXPECT_TRUE(handler.roundMode());
    QStringList titles, places;
    for (const QVariant &r : handler.roundRows())
        titles.append(r.toMap().value(QStringLiteral("title")).toString());
    for (const QVariant &p : handler.prizeRows())
        places.append(p.toMap().value(QStringLiteral("place")).toString());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("1 Positions"), QStringLiteral("2 Positions")}));
    EXPECT_EQ(places,
        (QStringList{QStringLiteral("1 Position"), QStringLiteral("2-5 Positions"), QStringLiteral("3-3 Positions")}));
    EXPECT_EQ(handler.prizeRows().first().toMap().value(QStringLiteral("price")).toString(),
        QStringLiteral("<font color=\"#363332\">₹ 250</font>"));
    EXPECT_EQ(handler.startDate(), QStringLiteral("31-12-2026"));
    EXPECT_EQ(handler.registrationFee(), QStringLiteral("₹ 10"));
    // Leaves the rounds tab, so that the next SetInfoData can show that the choice outlasts new
    // data.
    handler.TogglePrizeSelection();
    EXPECT_FALSE(handler.roundMode());

    // With slashes the date does not match the expected year-month-day form. The earlier text
    // stays, and the fee after it must still change to 20, so a bad date does not stop the rest of
    // the update.
    info.start_date = QStringLiteral("31/12/2026");
    info.registration_fee = 20;
    handler.SetInfoData(info);
    EXPECT_EQ(handler.startDate(), QStringLiteral("31-12-2026")) << "an unreadable date leaves the text";
    EXPECT_EQ(handler.registrationFee(), QStringLiteral("₹ 20"));
    EXPECT_FALSE(handler.roundMode()) << "opening keeps the chosen tab";
}

TEST(TournamentList, TheServersRowsJoinAndAnInfoWithoutATournamentShowsNothing)
{
    LobbyFixture f;
    TournamnetHandler handler(f.services());
    handler.enter();
    // The rows come from the server and have to be waited for. The assertion also guards the first
    // and last calls further down, which need a list that is not empty.
    ASSERT_TRUE(f.waitFor([&] { return handler.rows().size() == 5; }));
    QStringList texts;
    for (const QVariant &o : handler.rows())
        texts.append(o.value<TurnamentList *>()->buttonText());
    EXPECT_EQ(
        texts.mid(0, 3), (QStringList{QStringLiteral("Join"), QStringLiteral("Joined"), QStringLiteral("Take Seat")}));
    EXPECT_EQ(texts.last(), QStringLiteral("Check Prize"));

    auto *first = handler.rows().first().value<TurnamentList *>();
    first->pressMain();
    // Joining can rebuild the list, so the condition checks for an empty list and fetches the
    // first row anew each time, instead of using the pointer taken before the press.
    ASSERT_TRUE(f.waitFor([&] {
        return !handler.rows().isEmpty()
            && handler.rows().first().value<TurnamentList *>()->buttonText() == QLatin1String("Joined");
    }));

    // The last row is the completed tournament, whose main button opens the winners.
    handler.rows().last().value<TurnamentList *>()->pressMain();
    ASSERT_TRUE(f.waitFor([&] { return handler.winnersShown(); }));
    EXPECT_EQ(handler.winnerRows().size(), 4);
    EXPECT_EQ(handler.winnerRows().first().toMap().value(QStringLiteral("amount")).toString(), QStringLiteral("1000"));

    handler.setWinnersShown(false);
    handler.openInfo(99); // the server knows no such tournament: its reply has none
    ASSERT_TRUE(
        f.waitFor([&] { return f.server.socketPosts(QStringLiteral("/api/rummy-tournament/info")).size() == 1; }));
    // The condition is never true, so this spends the full 300 ms and its result is ignored. It
    // gives the reply time to arrive; without it the next check could pass only because nothing
    // had come back yet.
    f.waitFor([] { return false; }, 300);
    EXPECT_FALSE(handler.infoShown());
    EXPECT_EQ(f.server.socketPosts(QStringLiteral("/api/rummy-tournament/info")).last(),
        (QList<QPair<QString, QString>>{{QStringLiteral("tournament_id"), QStringLiteral("99")}}));
    // The same handler shows the info of a tournament the server knows, so the empty result before
    // was due to the reply and not to a handler that had stopped working.
    handler.openInfo(1);
    ASSERT_TRUE(f.waitFor([&] { return handler.infoShown(); }));
    EXPECT_EQ(handler.prizeRows().size(), 3);
}
