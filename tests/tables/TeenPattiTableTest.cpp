/*
 * Feeds hand-made statuses to the full Teen Patti table and checks what a screen would read from
 * it: seats, panels, pot, countdown and chip signals. Statuses go straight into onStatus, and the
 * work they put off, such as deals, turns, reveals and leaving, runs as the test advances the
 * fixture's clock. The advances add up, so a check depends on the steps before it, and a changed
 * delay moves the later ones too.
 */
#include "Json.h"
#include "LobbyFixture.h"
#include "TeenPattiSocketManager.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A table fed statuses by hand: the player and two others, all dealt in.
struct TableTest
{
    // The order matters: members are built from the top and destroyed from the bottom, and the
    // table is made from the services of f and the choice, so both must stand before it.
    LobbyFixture f;
    TeenPattiData choice{QStringLiteral("10"), 0};
    TeenPattiSocketManager table{f.services(), choice};
    QString me = f.config().GetId();

    // Game status 1 is a running game and 2 an ended one; chaal names the player whose turn it is.
    // Statuses with the default id belong to one game, and another id starts the next.
    TPGameResponseData status(int gameStatus, const QString &chaal, const QString &game = QStringLiteral("9001"),
        const QString &winner = {}) const
    {
        const auto seat = [](const QString &id) { return QJsonObject{{QStringLiteral("user_id"), id}}; };
        const auto dealt = [](const QString &id) {
            return QJsonObject{{QStringLiteral("user_id"), id}, {QStringLiteral("packed"), QStringLiteral("0")},
                {QStringLiteral("seen"), QStringLiteral("0")}};
        };
        // Rows 0, 1 and 2 are b1, the player and b2, but the table's seats 0, 1 and 2 are the
        // player, b1 and b2. Tests that edit a row and then read a seat must not mix the two.
        const QJsonObject o{{QStringLiteral("table_users"),
                                QJsonArray{seat(QStringLiteral("b1")), seat(me), seat(QStringLiteral("b2"))}},
            {QStringLiteral("active_game_id"), game}, {QStringLiteral("game_status"), gameStatus},
            {QStringLiteral("table_amount"), QStringLiteral("10.00")},
            {QStringLiteral("game_amount"), QStringLiteral("60")}, {QStringLiteral("chaal"), chaal},
            {QStringLiteral("winner_user_id"), winner},
            {QStringLiteral("game_users"),
                QJsonArray{dealt(QStringLiteral("b1")), dealt(me), dealt(QStringLiteral("b2"))}}};
        return *json::parse<TPGameResponseData>(QJsonDocument(o).toJson());
    }
};

} // namespace

TEST(TeenPattiTable, TheTurnMovesASecondLaterUnlessAnotherStatusNamedSomeoneElse)
{
    TableTest t;
    t.table.onStatus(t.status(1, t.me));
    // The turn is granted a second after the status that names the player; the panel opens then,
    // and seat 0 is marked.
    t.f.clock.advance(1000);
    EXPECT_TRUE(t.table.panelShown());
    EXPECT_EQ(t.table.seats().at(0).toMap().value(QStringLiteral("turn")).toBool(), true);

    // A status naming the player again, overtaken within the second.
    t.table.onStatus(t.status(1, QStringLiteral("b2")));
    t.table.Chaal();
    t.table.onStatus(t.status(1, t.me));
    // This name replaces the player's before his second is up, so the grant waiting for him must
    // lapse and b1 at seat 1 gets the turn.
    t.table.onStatus(t.status(1, QStringLiteral("b1")));
    t.f.clock.advance(1000);
    EXPECT_FALSE(t.table.panelShown());
    EXPECT_EQ(t.table.seats().at(1).toMap().value(QStringLiteral("turn")).toBool(), true);
}

TEST(TeenPattiTable, OneDealAndOneWinnerSequencePerGame)
{
    TableTest t;
    QSignalSpy dealt(&t.table, &TeenPattiSocketManager::dealt);
    QSignalSpy won(&t.table, &TeenPattiSocketManager::chipsToWinner);
    QSignalSpy boots(&t.table, &TeenPattiSocketManager::chipsToPot);
    t.table.onStatus(t.status(1, t.me));
    // A second status of the same game must not deal again: 3 boots and 9 cards, not twice as
    // many.
    t.table.onStatus(t.status(1, QStringLiteral("b2")));
    t.f.clock.advance(200); // a boot from each of the three seats, then their cards
    EXPECT_EQ(boots.count(), 3);
    t.f.clock.advance(1000); // three cards to each, 0.15 s apart
    // Nine cards have eight gaps of 0.15 s, 1.2 s in all, and the boots go first. So at 1200 ms
    // the deal is still running, and at 2000 ms it is done.
    EXPECT_FALSE(t.table.seats().at(1).toMap().value(QStringLiteral("dealt")).toBool());
    t.f.clock.advance(800);
    EXPECT_EQ(dealt.count(), 9);
    EXPECT_TRUE(t.table.seats().at(1).toMap().value(QStringLiteral("dealt")).toBool());

    t.table.onStatus(t.status(2, {}, QStringLiteral("9001"), QStringLiteral("b2")));
    // The end arrives twice, but the winner may be crowned and paid once.
    t.table.onStatus(t.status(2, {}, QStringLiteral("9001"), QStringLiteral("b2")));
    EXPECT_EQ(t.table.amounttext(), QStringLiteral("60"));
    // Without a show the winner is crowned 2.5 s into the end and shown for
    // 4 s before the pile goes to him.
    const auto seat2 = [&](const char *key) { return t.table.seats().at(2).toMap().value(QLatin1String(key)); };
    // Stopping 1 ms short and then taking the last one pins the moment exactly: no crown at 2499
    // ms, a crown at 2500. The 4 s after it are checked in the same way.
    t.f.clock.advance(2499);
    EXPECT_FALSE(seat2("winner").toBool());
    t.f.clock.advance(1);
    EXPECT_TRUE(seat2("winner").toBool());
    t.f.clock.advance(3999);
    EXPECT_EQ(won.count(), 0);
    EXPECT_TRUE(seat2("winner").toBool());
    t.f.clock.advance(1);
    EXPECT_EQ(won.count(), 1);
    // The signal carries the seat and not the user id: b2 sits at 2.
    EXPECT_EQ(won.first().first().toInt(), 2);
    EXPECT_EQ(t.table.amounttext(), QStringLiteral("0.0"));
    // The table is cleared for the next game: no crown, cards or badges.
    EXPECT_FALSE(seat2("winner").toBool());
    EXPECT_FALSE(seat2("dealt").toBool());
    EXPECT_TRUE(seat2("badge").toString().isEmpty());
    EXPECT_EQ(seat2("userId").toString(), QStringLiteral("b2")); // still seated
    t.f.clock.advance(2500);
    EXPECT_GT(t.table.countdown(), 0);
    t.table.onStatus(t.status(2, {}, QStringLiteral("9001"), QStringLiteral("b2")));
    EXPECT_EQ(t.table.amounttext(), QStringLiteral("0.0")); // a repeated end brings no pot back
    // Enough for the countdown to run out. The single signal shows that the repeated end started
    // no second payment.
    t.f.clock.advance(6000);
    EXPECT_EQ(won.count(), 1);
    EXPECT_EQ(t.table.countdown(), 0);

    // The new game id is what allows a new deal: nine more cards make 18.
    t.table.onStatus(t.status(1, QStringLiteral("b1"), QStringLiteral("9002")));
    t.f.clock.advance(1500);
    EXPECT_EQ(dealt.count(), 18);
}

TEST(TeenPattiTable, LeavingWithoutAConnectionGoesHomeAtOnceAndForgetsThePrivateTable)
{
    TableTest t;
    t.f.config().setText("table_id", QStringLiteral("501"));
    t.f.config().setText("create", QStringLiteral("create"));
    t.table.onGetTable(QByteArrayLiteral(R"({"message":"Insufficient balance","table_data":[],"code":406})"));
    EXPECT_EQ(t.f.services().toasts.text(), QStringLiteral("Insufficient balance"));
    // The player is sent home 1.5 s after the refusal, which leaves time to read the toast: at
    // 1400 ms the number is still there, at 1500 it is gone.
    t.f.clock.advance(1400);
    EXPECT_TRUE(t.f.config().GetTableID() == QStringLiteral("501"));
    t.f.clock.advance(100);
    // The keys go, so the next table shows no number of its own.
    EXPECT_FALSE(t.f.config().holds("table_id"));
    EXPECT_FALSE(t.f.config().holds("create"));
    EXPECT_TRUE(t.f.waitFor([&] { return t.f.scene() == QStringLiteral("DODAvudEduz"); }));
    TeenPattiSocketManager next{t.f.services(), t.choice};
    next.enter();
    EXPECT_TRUE(next.tableIDText().isEmpty());
}

TEST(TeenPattiTable, ASideShowQuestionGoesWithItsRequestAndComesAgainOnlyAfterTheNextAnnouncement)
{
    TableTest t;
    // The item holds the request id, the two players, the game and a mark that is "0" while the
    // question is open. The side shows further down, whose hands are turned, carry "1" there.
    const auto asked = [&](const char *id) {
        auto s = t.status(1, t.me);
        s.slide_show = {SlideShowItem{
            QString::fromLatin1(id), QStringLiteral("b2"), t.me, QStringLiteral("9001"), QStringLiteral("0")}};
        return s;
    };
    // The first request is asked without an event before it; the later 32 has to wait for one.
    t.table.onStatus(asked("31"));
    EXPECT_TRUE(t.table.sideShowAsked());
    // A status without the request takes the question back, though nobody answered it.
    t.table.onStatus(t.status(1, t.me));
    EXPECT_FALSE(t.table.sideShowAsked());
    t.table.onSideShow();
    t.table.onStatus(asked("31"));
    t.table.slideshowno();
    EXPECT_FALSE(t.table.sideShowAsked());
    t.table.onStatus(asked("31"));
    EXPECT_FALSE(t.table.sideShowAsked()); // answered once
    // A new request waits for its "slide-show" event.
    t.table.onStatus(asked("32"));
    EXPECT_FALSE(t.table.sideShowAsked());
    t.table.onSideShow();
    // The event alone opens nothing: the question appears with the next status that carries 32.
    EXPECT_FALSE(t.table.sideShowAsked());
    t.table.onStatus(asked("32"));
    EXPECT_TRUE(t.table.sideShowAsked());
    t.table.slideshowyes();
    EXPECT_FALSE(t.table.sideShowAsked());
}

TEST(TeenPattiTable, AShowBetweenTwoPutsTheOwnHandFirstAndGreysTheLoser)
{
    TableTest t;
    t.table.onStatus(t.status(1, t.me));
    auto ended = t.status(2, {}, QStringLiteral("9001"), t.me);
    // With b1 packed two hands are left, the player's in row 1 and b2's in row 2, and that brings
    // the show panel. The cards are given in capitals and must come out in small letters.
    ended.game_users[0].packed = QStringLiteral("1");
    ended.game_users[1].card1 = QStringLiteral("RPA");
    ended.game_users[2].card1 = QStringLiteral("BL2");
    t.table.onStatus(ended);
    // The panel comes as the action panel has closed; the seats' hands turn
    // only once it has gone, each card 0.1 s after the last, in the order of
    // the players.
    const auto cards = [&](int seat) {
        return t.table.seats().at(seat).toMap().value(QStringLiteral("cards")).toStringList();
    };
    // Three empty names are three cards lying face down, which is not the same as an empty list.
    const QStringList none{QString(), QString(), QString()};
    EXPECT_TRUE(t.table.showPanel().isEmpty());
    t.f.clock.advance(500);
    const QVariantMap panel = t.table.showPanel();
    ASSERT_FALSE(panel.isEmpty());
    EXPECT_EQ(cards(2), none);
    EXPECT_EQ(panel.value(QStringLiteral("mine")).toMap().value(QStringLiteral("cards")).toStringList().first(),
        QStringLiteral("rpa"));
    EXPECT_FALSE(panel.value(QStringLiteral("mine")).toMap().value(QStringLiteral("lost")).toBool());
    EXPECT_TRUE(panel.value(QStringLiteral("other")).toMap().value(QStringLiteral("lost")).toBool());
    t.f.clock.advance(3999);
    EXPECT_FALSE(t.table.showPanel().isEmpty());
    t.f.clock.advance(1);
    EXPECT_TRUE(t.table.showPanel().isEmpty());
    EXPECT_EQ(cards(0), none);
    EXPECT_EQ(cards(2), none);
    // Counted from the end of the game, the panel goes at 4500 ms, the player's cards take 4600,
    // 4700 and 4800, and b2's first is due at 4900. Cards without a name still use up their 0.1 s,
    // while the packed b1 uses none.
    t.f.clock.advance(100);
    EXPECT_EQ(cards(0), (QStringList{QStringLiteral("rpa"), QString(), QString()}));
    t.f.clock.advance(299);
    EXPECT_EQ(cards(2), none);
    t.f.clock.advance(1);
    EXPECT_EQ(cards(2), (QStringList{QStringLiteral("bl2"), QString(), QString()}));
    EXPECT_FALSE(t.table.seats().at(0).toMap().value(QStringLiteral("winner")).toBool());
    // This reaches 5100 ms, when b2's third card is due. The crown must not come while hands are
    // still turning, as the check before shows.
    t.f.clock.advance(200);
    EXPECT_TRUE(t.table.seats().at(0).toMap().value(QStringLiteral("winner")).toBool());
}

// After See the own cards turn one by one, 0.1, 0.3 and 0.5 s after the
// status that brings them; a status repeating them turns nothing back.
TEST(TeenPattiTable, TheOwnCardsTurnOneByOne)
{
    TableTest t;
    auto seen = t.status(1, QStringLiteral("b1"));
    seen.cards = {TPCard{QStringLiteral("RPA"), QStringLiteral("BL2"), QStringLiteral("RS9")}};
    t.table.onStatus(seen);
    const auto own = [&] { return t.table.seats().at(0).toMap().value(QStringLiteral("cards")).toStringList(); };
    const QString a = QStringLiteral("rpa"), b = QStringLiteral("bl2"), c = QStringLiteral("rs9");
    // Times count from the status. Neighbours such as 299 and 300 hold the state just before and
    // just at a turn.
    const struct
    {
        int at;
        QStringList faces;
    } steps[] = {{0, {{}, {}, {}}}, {99, {{}, {}, {}}}, {100, {a, {}, {}}}, {299, {a, {}, {}}}, {300, {a, b, {}}},
        {499, {a, b, {}}}, {500, {a, b, c}}};
    int now = 0;
    for (const auto &step : steps) {
        // The clock takes a difference, not a time: from step 100 to step 299 it moves on by 199.
        t.f.clock.advance(step.at - now);
        now = step.at;
        EXPECT_EQ(own(), step.faces) << step.at;
    }
    EXPECT_FALSE(t.table.handLabel().isEmpty());
    // The same cards again must not start the turning over, which would show as empty names right
    // after this call.
    t.table.onStatus(seen);
    EXPECT_EQ(own(), (QStringList{a, b, c}));
}

// A side show turns both its hands on the devices of its two players only,
// and they stay face up for the rest of the game.
TEST(TeenPattiTable, ASideShowShowsItsHandsOnlyToItsTwoPlayers)
{
    TableTest t;
    const auto cards = [&](int seat) {
        return t.table.seats().at(seat).toMap().value(QStringLiteral("cards")).toStringList();
    };
    const QStringList none{QString(), QString(), QString()};
    // The hand of the first player is always RP5 to RP7 and that of the second BLK to BLJ, so a
    // check can tell whose cards lie at a seat.
    const auto sideShow = [&](const QString &id, const QString &from, const QString &to) {
        auto s = t.status(1, QStringLiteral("b1"));
        s.slide_show = {SlideShowItem{id, from, to, QStringLiteral("9001"), QStringLiteral("1")}};
        s.slide_show_from_cards = {
            SlideShowCard{from, QStringLiteral("RP5"), QStringLiteral("RP6"), QStringLiteral("RP7")}};
        s.slide_show_to_cards = {
            SlideShowCard{to, QStringLiteral("BLK"), QStringLiteral("BLQ"), QStringLiteral("BLJ")}};
        return s;
    };
    // Seats: the player, then b1 and b2.
    t.table.onStatus(sideShow(QStringLiteral("7"), QStringLiteral("b2"), QStringLiteral("b1")));
    // The player has no part in this one. The status brings both hands all the same, and the table
    // must keep them face down.
    EXPECT_EQ(cards(1), none);
    EXPECT_EQ(cards(2), none);
    // Now the player is one of the two, so his own hand and b2's open, while b1's stays closed. No
    // time passes before the checks: these hands turn at once.
    t.table.onStatus(sideShow(QStringLiteral("8"), t.me, QStringLiteral("b2")));
    const QStringList theirs{QStringLiteral("blk"), QStringLiteral("blq"), QStringLiteral("blj")};
    EXPECT_EQ(cards(2), theirs);
    EXPECT_EQ(cards(0), (QStringList{QStringLiteral("rp5"), QStringLiteral("rp6"), QStringLiteral("rp7")}));
    EXPECT_EQ(cards(1), none);
    // A status without the side show closes nothing, since the hands belong to the game; the new
    // game id below is what clears them.
    t.table.onStatus(t.status(1, QStringLiteral("b1")));
    EXPECT_EQ(cards(2), theirs);
    t.table.onStatus(t.status(1, QStringLiteral("b1"), QStringLiteral("9002")));
    EXPECT_EQ(cards(2), none);
}

// The stake buttons follow the own row on every status: a side show that
// turned the player's hand leaves him blind until the server says he has
// seen or his cards come.
TEST(TeenPattiTable, BlindStaysAfterASideShowUntilTheRowSaysSeen)
{
    TableTest t;
    const auto act = [&](const char *key) { return t.table.actions().value(QLatin1String(key)).toBool(); };
    auto shown = t.status(1, t.me);
    shown.slide_show = {
        SlideShowItem{QStringLiteral("8"), t.me, QStringLiteral("b2"), QStringLiteral("9001"), QStringLiteral("1")}};
    shown.slide_show_from_cards = {
        SlideShowCard{t.me, QStringLiteral("RP5"), QStringLiteral("RP6"), QStringLiteral("RP7")}};
    shown.slide_show_to_cards = {
        SlideShowCard{QStringLiteral("b2"), QStringLiteral("BLK"), QStringLiteral("BLQ"), QStringLiteral("BLJ")}};
    t.table.onStatus(shown);
    ASSERT_EQ(t.table.seats().at(0).toMap().value(QStringLiteral("cards")).toStringList().value(0),
        QStringLiteral("rp5")); // the side show turned the own hand
    // The open hand at seat 0 must not decide the buttons: the player's row still says unseen, so
    // he goes on paying as blind.
    EXPECT_TRUE(act("blind"));
    EXPECT_FALSE(act("chaal"));
    t.table.onStatus(t.status(1, t.me));
    EXPECT_TRUE(act("blind"));

    auto seen = t.status(1, t.me);
    // Row 1 is the player's. Its mark alone, with no cards in the status, changes blind into
    // chaal.
    seen.game_users[1].seen = QStringLiteral("1");
    t.table.onStatus(seen);
    EXPECT_TRUE(act("chaal"));
    EXPECT_FALSE(act("blind"));
}

TEST(TeenPattiTable, AStakeFliesFromItsSeatAndLabelsItForTwoSeconds)
{
    TableTest t;
    QSignalSpy stakes(&t.table, &TeenPattiSocketManager::chipsToPot);
    t.table.onStatus(t.status(1, t.me));
    t.f.clock.advance(2000); // boots and the deal
    // Boots use the same signal as stakes. They have to be played out and dropped first, or the
    // count below would include them.
    stakes.clear();
    auto moved = t.status(1, t.me);
    // The two "1" texts are plus and seen, which together read "Chaal 2x"; the last one is the
    // stake that flies.
    moved.game_log = {TPGameLog{QStringLiteral("4"), QStringLiteral("9001"), QStringLiteral("b2"),
        QStringLiteral("chaal"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20")}};
    t.table.onStatus(moved);
    t.table.onStatus(moved); // the same move again throws nothing
    ASSERT_EQ(stakes.count(), 1);
    EXPECT_EQ(stakes.first().at(0).toInt(), 2);
    EXPECT_EQ(stakes.first().at(1).toString(), QStringLiteral("20"));
    const auto label = [&] { return t.table.seats().at(2).toMap().value(QStringLiteral("move")).toString(); };
    EXPECT_EQ(label(), QStringLiteral("Chaal 2x"));
    // The label still stands at 1900 ms and is gone at 2000.
    t.f.clock.advance(1900);
    EXPECT_EQ(label(), QStringLiteral("Chaal 2x"));
    t.f.clock.advance(100);
    EXPECT_TRUE(label().isEmpty());
}

TEST(TeenPattiTable, ASeatsPictureFollowsThePlayerWhoSitsThere)
{
    TableTest t;
    const auto picture = [&] { return t.table.seats().at(1).toMap().value(QStringLiteral("picture")).toString(); };
    auto first = t.status(1, t.me);
    // Row 0 is b1, whom the table shows at seat 1.
    first.table_users[0].profile_pic = QStringLiteral("b1.png");
    t.table.onStatus(first);
    EXPECT_TRUE(picture().endsWith(QStringLiteral("/b1.png")));
    auto next = t.status(1, t.me);
    // Another player in the same row: a picture kept by seat alone would still be the one of b1.
    next.table_users[0].user_id = QStringLiteral("b3");
    next.table_users[0].profile_pic = QStringLiteral("b3.png");
    t.table.onStatus(next);
    EXPECT_TRUE(picture().endsWith(QStringLiteral("/b3.png")));
}

TEST(TeenPattiTable, TheOwnTurnTicksAtFifteenSecondsAndLeavesAtTwentyNine)
{
    TableTest t;
    t.f.config().setText("table_id", QStringLiteral("501"));
    t.table.onStatus(t.status(1, t.me));
    t.f.clock.advance(1000); // the turn is granted
    // Statuses that name the player again keep the count running.
    t.table.onStatus(t.status(1, t.me));
    // This is 27 s into the turn, as the first second went by before it was granted. Two more make
    // 29, and the forgotten table number shows that the player has been taken off the table.
    t.f.clock.advance(27000);
    EXPECT_EQ(t.f.config().GetTableID(), QStringLiteral("501"));
    t.f.clock.advance(2000);
    EXPECT_TRUE(t.f.config().GetTableID().isEmpty());

    // A turn that ends in time counts nothing over to the next one.
    TableTest u;
    u.f.config().setText("table_id", QStringLiteral("502"));
    u.table.onStatus(u.status(1, u.me));
    // One second to the grant and 20 s of turn, well short of 29.
    u.f.clock.advance(21000);
    u.table.onStatus(u.status(1, QStringLiteral("b2")));
    u.table.onStatus(u.status(1, u.me));
    // Another 20 s of turn. Added to the first they would be 40 and past the limit, so the number
    // still held shows that naming b2 in between, even for no time at all, has set the count back.
    u.f.clock.advance(21000);
    EXPECT_EQ(u.f.config().GetTableID(), QStringLiteral("502"));
}
