/*
 * Checks the poker table's and the poker lobby's behaviour without a live game. The table tests
 * build statuses as JSON, parse them into PokerGameData and hand them straight to the table's
 * handlers, while a manual clock moves its countdowns and delays. The lobby test makes its calls
 * to the development server and turns the real event loop until they finish. Scene changes are
 * awaited the same way, since advancing the manual clock alone does not turn that loop.
 */
#include "Json.h"
#include "LobbyFixture.h"
#include "PokerGameSocketManager.h"
#include "PokerTableListing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A poker table fed statuses by hand: the player between two others.
struct PokerTest
{
    // The order of these members matters: the table is built from the fixture's services and from
    // choice, and me reads the id that the fixture's login stored. Destruction runs in reverse, so
    // the table goes before what it uses.
    LobbyFixture f;
    PokerData choice{QStringLiteral("10")};
    PokerGameSocketManager table{f.services(), choice};
    QString me = f.config().GetId();

    // Builds one status as the server would send it, with numbers and strings mixed, and passes it
    // through the JSON parser. The defaults agree with each other: the bets 40, 20 and 15 add up
    // to the game amount of 75.00. Each call keeps the same game id, so repeated statuses belong
    // to one game.
    PokerGameData status(int gameStatus, const QString &chaal, int check = 0, const QStringList &middle = {},
        const QString &winner = {}, const QString &gameAmount = QStringLiteral("75.00")) const
    {
        // A user_id of "0" marks an empty seat.
        const auto seat = [](const QString &id) {
            return QJsonObject{{QStringLiteral("id"), id == QLatin1String("0") ? id : QStringLiteral("7")},
                {QStringLiteral("user_id"), id}, {QStringLiteral("name"), id},
                {QStringLiteral("wallet"), QStringLiteral("2500")}};
        };
        const auto dealt = [](const QString &id, const QString &bet) {
            return QJsonObject{{QStringLiteral("user_id"), id}, {QStringLiteral("packed"), QStringLiteral("0")},
                {QStringLiteral("total_amount"), bet}, {QStringLiteral("card1"), QStringLiteral("rp2")},
                {QStringLiteral("card2"), QStringLiteral("bl3")}};
        };
        QJsonArray rows;
        for (const QString &card : middle)
            rows.append(QJsonObject{{QStringLiteral("card"), card}});
        // The player sits third here, behind b1 and an empty row, so a table that kept the rows'
        // order would fail the seat checks. The player's own cards come in the separate cards
        // list, in mixed case.
        const QJsonObject o{{QStringLiteral("table_users"),
                                QJsonArray{seat(QStringLiteral("b1")), seat(QStringLiteral("0")), seat(me),
                                    seat(QStringLiteral("b2"))}},
            {QStringLiteral("active_game_id"), 30001}, {QStringLiteral("game_status"), gameStatus},
            {QStringLiteral("table_amount"), 25}, {QStringLiteral("chaal"), chaal},
            {QStringLiteral("winner_user_id"), winner}, {QStringLiteral("check"), check},
            {QStringLiteral("game_amount"), gameAmount}, {QStringLiteral("middle_card"), rows},
            {QStringLiteral("cards"),
                QJsonArray{QJsonObject{{QStringLiteral("card1"), QStringLiteral("RP_A")},
                    {QStringLiteral("card2"), QStringLiteral("bpa")}}}},
            {QStringLiteral("game_users"),
                QJsonArray{dealt(QStringLiteral("b1"), QStringLiteral("40")), dealt(me, QStringLiteral("20")),
                    dealt(QStringLiteral("b2"), QStringLiteral("15"))}}};
        return *json::parse<PokerGameData>(QJsonDocument(o).toJson());
    }

    QVariantMap seat(int i) const { return table.seats().at(i).toMap(); }

    // Through the countdown into a running game.
    void start()
    {
        // The waiting status begins a countdown of seven seconds, which the clock then runs out;
        // the running status gives the turn to b1, not to the player.
        table.onStatus(status(0, {}));
        f.clock.advance(7000);
        table.onStatus(status(1, QStringLiteral("b1")));
    }
};

} // namespace

TEST(PokerTable, OwnSeatFirstEmptyRowsDroppedOneCountdownAndOneDealPerGame)
{
    PokerTest t;
    QSignalSpy dealt(&t.table, &PokerGameSocketManager::dealt);
    t.table.onStatus(t.status(0, {}));
    // The player moves to the front, the empty row disappears and the others keep their order: b1,
    // 0, me, b2 becomes me, b1, b2.
    EXPECT_EQ(t.seat(0).value(QStringLiteral("userId")).toString(), t.me);
    EXPECT_EQ(t.seat(1).value(QStringLiteral("userId")).toString(), QStringLiteral("b1"));
    EXPECT_EQ(t.seat(2).value(QStringLiteral("userId")).toString(), QStringLiteral("b2"));
    EXPECT_FALSE(t.seat(3).value(QStringLiteral("occupied")).toBool());
    EXPECT_EQ(t.seat(1).value(QStringLiteral("balance")).toString(), QStringLiteral("2.5k"));

    t.f.clock.advance(2000);
    t.table.onStatus(t.status(0, {})); // a second waiting status starts no second countdown
    // Seven seconds less two; a restarted countdown would show 7 here.
    EXPECT_EQ(t.table.countdown(), 5);
    t.f.clock.advance(3000);
    t.table.onStatus(t.status(0, {}));
    EXPECT_EQ(t.table.countdown(), 2);
    t.f.clock.advance(2000);
    EXPECT_EQ(t.seat(1).value(QStringLiteral("bet")).toString(), QStringLiteral("40"));

    t.table.onStatus(t.status(1, QStringLiteral("b1")));
    t.table.onStatus(t.status(1, QStringLiteral("b2")));
    EXPECT_EQ(t.table.countdown(), 0);
    t.f.clock.advance(1400); // two cards to each of three seats, 0.15 s apart
    // Two running statuses of the same game deal once: 2 cards times 3 seats is 6, where a second
    // deal would add more. Six steps of 0.15 s take 0.9 s, within the 1.4 s allowed.
    EXPECT_EQ(dealt.count(), 6);
    // The card sent as "RP_A" is stored in lower case. Both cards end in the same rank letter,
    // hence the pair.
    EXPECT_EQ(t.table.mycards(), (QStringList{QStringLiteral("rp_a"), QStringLiteral("bpa")}));
    EXPECT_EQ(t.table.typetext(), QStringLiteral("PAIR"));
    EXPECT_EQ(t.table.totalbet(), QStringLiteral("Total Bet: 75.00"));
}

// The newest middle card comes first in the list: the flop's rows 0, 1 and 2
// go to places 1, 2 and 3, the turn and the river to places 4 and 5, whether
// the board comes out stage by stage, jumps a stage or is whole at the first
// status the player sees.
TEST(PokerTable, TheBoardReadsFlopTurnRiver)
{
    const QString a = QStringLiteral("bl9"), b = QStringLiteral("rsk"), c = QStringLiteral("rp5"),
                  d = QStringLiteral("bp7"), e = QStringLiteral("rs9");
    // Each later stage puts its new card in front: the river's e, d, a, b, c must be shown as a,
    // b, c, d, e.
    const QList<QStringList> flop{{a, b, c}}, turn{{d, a, b, c}}, river{{e, d, a, b, c}};
    const struct
    {
        const char *name;
        QList<QStringList> statuses;
        QStringList board;
    } cases[] = {
        {"stage by stage", {flop.first(), turn.first(), river.first()}, {a, b, c, d, e}},
        {"flop only", {flop.first()}, {a, b, c, {}, {}}},
        {"the flop missed", {turn.first()}, {a, b, c, d, {}}},
        {"a whole board at first", {river.first()}, {a, b, c, d, e}},
    };
    for (const auto &k : cases) {
        // A fresh table for each case, so no board is left over from the one before.
        PokerTest t;
        t.start();
        for (const QStringList &middle : k.statuses) {
            t.table.onStatus(t.status(1, QStringLiteral("b1"), 0, middle));
            t.f.clock.advance(1500);
        }
        EXPECT_EQ(t.table.middlecards(), k.board) << k.name;
    }
    PokerTest t;
    t.start();
    t.table.onStatus(t.status(1, QStringLiteral("b1"), 0, river.first()));
    // The player's own pair joins the two nines on the board, bl9 and rs9.
    EXPECT_EQ(t.table.typetext(), QStringLiteral("TWO PAIR"));
    // A card that cannot be read keeps the last reading and the redraw goes on.
    t.table.onStatus(t.status(1, t.me, 0, QStringList{QStringLiteral("rsz")} + turn.first()));
    // The readable cards of this status hold one nine only and would make a single pair, so TWO
    // PAIR shows that the earlier reading was kept.
    EXPECT_EQ(t.table.typetext(), QStringLiteral("TWO PAIR"));
    // The turn passed to the player in that same status, so the panel proves that the rest of it
    // was still applied.
    EXPECT_EQ(t.table.panel(), int(PokerGameSocketManager::CallPanel));
}

TEST(PokerTable, PanelsFollowTheTurnAndTheRaiseShowsWhatItSends)
{
    PokerTest t;
    t.start();
    EXPECT_EQ(t.table.panel(), int(PokerGameSocketManager::NoPanel));
    t.table.onStatus(t.status(1, t.me, 1));
    EXPECT_EQ(t.table.panel(), int(PokerGameSocketManager::CheckPanel));
    t.table.onStatus(t.status(1, t.me, 0));
    EXPECT_EQ(t.table.panel(), int(PokerGameSocketManager::CallPanel));
    // The 25 is the status's table_amount.
    EXPECT_EQ(t.table.calltext(), QStringLiteral("CALL 25"));
    // The game's total is 75.00, so the raise is 150; with 50000 below it is 100000, shown as
    // 100k.
    EXPECT_EQ(t.table.raisetext(), QStringLiteral("RAISE 150")); // twice the game's total, as Raise() sends
    t.table.onStatus(t.status(1, t.me, 0, {}, {}, QStringLiteral("50000")));
    EXPECT_EQ(t.table.raisetext(), QStringLiteral("RAISE 100k")); // a whole amount is sent without an exponent
    EXPECT_TRUE(t.seat(0).value(QStringLiteral("turn")).toBool());
    t.table.SliderRaise(50); // one and a half times the first player's bet of 40
    // The base is b1's 40, not the player's own 20 or the total of 75.
    EXPECT_EQ(t.table.slidertext(), QStringLiteral("60.00"));
    t.table.SliderRaiseButton();
    // Sending the raise resets the slider, hides the panel and clears the turn mark at once,
    // before another status arrives.
    EXPECT_EQ(t.table.sliderValue(), 0);
    EXPECT_EQ(t.table.panel(), int(PokerGameSocketManager::NoPanel));
    EXPECT_FALSE(t.seat(0).value(QStringLiteral("turn")).toBool());
}

TEST(PokerTable, AnEndReceivedTwiceShowsTheHandsAndTheWinnerOnceThenCountsDownAgain)
{
    PokerTest t;
    t.start();
    t.f.clock.advance(1000);
    t.table.onStatus(t.status(2, {}, 0, {}, QStringLiteral("b2")));
    t.table.onStatus(t.status(2, {}, 0, {}, QStringLiteral("b2")));
    EXPECT_TRUE(t.seat(2).value(QStringLiteral("winner")).toBool());
    // At the end the other players' cards, taken from their game_users rows, are shown.
    EXPECT_EQ(t.seat(2).value(QStringLiteral("cards")).toStringList().first(), QStringLiteral("rp2"));
    // Two seconds after the end the winner mark and the texts are cleared.
    t.f.clock.advance(2000);
    EXPECT_FALSE(t.seat(2).value(QStringLiteral("winner")).toBool());
    EXPECT_TRUE(t.table.typetext().isEmpty());
    EXPECT_TRUE(t.table.totalbet().isEmpty());
    t.table.onStatus(t.status(2, {}, 0, {}, QStringLiteral("b2"))); // the old end again, before the next start
    EXPECT_FALSE(t.seat(2).value(QStringLiteral("winner")).toBool());
    t.f.clock.advance(2000);
    // Two more seconds leave 5 of 7, so the new countdown began when the old hand was cleared.
    EXPECT_EQ(t.table.countdown(), 5);
}

TEST(PokerTable, ARefusedSeatToastsAndGoesHomeThreeSecondsLater)
{
    PokerTest t;
    t.table.onTableUsers(QByteArrayLiteral(R"({"message":"Insufficient balance","table_data":[],"code":406})"));
    EXPECT_EQ(t.f.services().toasts.text(), QStringLiteral("Insufficient balance"));
    // An answer that cannot be parsed neither cancels nor shortens the wait: 2.9 s is still too
    // early, and 0.1 s more completes the three seconds.
    t.table.onTableUsers(QByteArrayLiteral("not json"));
    t.f.clock.advance(2900);
    EXPECT_NE(t.f.scene(), QStringLiteral("DODAvudEduz"));
    t.f.clock.advance(100);
    EXPECT_TRUE(t.f.waitFor([&] { return t.f.scene() == QStringLiteral("DODAvudEduz"); }));
}

TEST(PokerLobby, ListsTheRoomsAndJoinsWithTheRowsBlind)
{
    LobbyFixture f;
    PokerData data;
    PokerTableListing lobby(f.services(), data);
    lobby.enter();
    lobby.ClickPocker(); // a second press while the first is out
    // The list comes from the development server, so the real event loop has to turn until the
    // lobby is no longer busy.
    ASSERT_TRUE(f.waitFor([&] { return !lobby.busy(); }));
    const QVariantList rooms = lobby.rooms();
    ASSERT_EQ(rooms.size(), 4);
    EXPECT_EQ(rooms.at(1).toMap().value(QStringLiteral("city")).toString(), QStringLiteral("Goa"));
    EXPECT_EQ(rooms.at(3).toMap().value(QStringLiteral("bet")).toString(), QStringLiteral("Bet starts from 500"));
    EXPECT_TRUE(rooms.at(0).toMap().value(QStringLiteral("picture")).toString().endsWith(QStringLiteral("room_1.png")));
    lobby.Pokerscene(2);
    ASSERT_TRUE(f.waitFor([&] { return f.scene() == QStringLiteral("GamePlay"); }));
    // The lobby writes the chosen blind into the PokerData it was given, which is how the choice
    // reaches the table.
    EXPECT_EQ(data.Blind1_Value, QStringLiteral("100"));
}

TEST(PokerTable, LeavingWithoutAConnectionGoesHomeAtOnce)
{
    PokerTest t;
    t.start();
    // No connection was opened in this test, so leaving cannot depend on an answer from the
    // server.
    t.table.CALL_Leave_table();
    EXPECT_TRUE(t.f.waitFor([&] { return t.f.scene() == QStringLiteral("DODAvudEduz"); }));
    // A late leave answer or status changes nothing more.
    t.table.onLeave(QByteArrayLiteral(R"({"message":"Success","table_data":[],"code":200})"));
    // The turn is the player's here, which at a table still in play would open a panel.
    t.table.onStatus(t.status(1, t.me));
}
