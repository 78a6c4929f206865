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
    LobbyFixture f;
    TeenPattiData choice{QStringLiteral("10"), 0};
    TeenPattiSocketManager table{f.services(), choice};
    QString me = f.config().GetId();

    TPGameResponseData status(int gameStatus, const QString &chaal, const QString &game = QStringLiteral("9001"),
        const QString &winner = {}) const
    {
        const auto seat = [](const QString &id) { return QJsonObject{{QStringLiteral("user_id"), id}}; };
        const auto dealt = [](const QString &id) {
            return QJsonObject{{QStringLiteral("user_id"), id}, {QStringLiteral("packed"), QStringLiteral("0")},
                {QStringLiteral("seen"), QStringLiteral("0")}};
        };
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
    t.f.clock.advance(1000);
    EXPECT_TRUE(t.table.panelShown());
    EXPECT_EQ(t.table.seats().at(0).toMap().value(QStringLiteral("turn")).toBool(), true);

    // A status naming the player again, overtaken within the second.
    t.table.onStatus(t.status(1, QStringLiteral("b2")));
    t.table.Chaal();
    t.table.onStatus(t.status(1, t.me));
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
    t.table.onStatus(t.status(1, QStringLiteral("b2")));
    t.f.clock.advance(200); // a boot from each of the three seats, then their cards
    EXPECT_EQ(boots.count(), 3);
    t.f.clock.advance(1000); // three cards to each, 0.15 s apart
    EXPECT_FALSE(t.table.seats().at(1).toMap().value(QStringLiteral("dealt")).toBool());
    t.f.clock.advance(800);
    EXPECT_EQ(dealt.count(), 9);
    EXPECT_TRUE(t.table.seats().at(1).toMap().value(QStringLiteral("dealt")).toBool());

    t.table.onStatus(t.status(2, {}, QStringLiteral("9001"), QStringLiteral("b2")));
    t.table.onStatus(t.status(2, {}, QStringLiteral("9001"), QStringLiteral("b2")));
    EXPECT_EQ(t.table.amounttext(), QStringLiteral("60"));
    // The winner is shown for 4 s before the pile goes to him.
    const auto seat2 = [&](const char *key) { return t.table.seats().at(2).toMap().value(QLatin1String(key)); };
    t.f.clock.advance(5900);
    EXPECT_EQ(won.count(), 0);
    EXPECT_TRUE(seat2("winner").toBool());
    t.f.clock.advance(100);
    EXPECT_EQ(won.count(), 1);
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
    t.f.clock.advance(6000);
    EXPECT_EQ(won.count(), 1);
    EXPECT_EQ(t.table.countdown(), 0);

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
    t.f.clock.advance(1400);
    EXPECT_TRUE(t.f.config().GetTableID() == QStringLiteral("501"));
    t.f.clock.advance(100);
    EXPECT_TRUE(t.f.config().GetTableID().isEmpty());
    EXPECT_TRUE(t.f.config().getcreate().isEmpty());
    EXPECT_TRUE(t.f.waitFor([&] { return t.f.scene() == QStringLiteral("DODAvudEduz"); }));
}

TEST(TeenPattiTable, ASideShowQuestionGoesWithItsRequest)
{
    TableTest t;
    auto asked = t.status(1, t.me);
    asked.slide_show = {
        SlideShowItem{QStringLiteral("31"), QStringLiteral("b2"), t.me, QStringLiteral("9001"), QStringLiteral("0")}};
    t.table.onStatus(asked);
    EXPECT_TRUE(t.table.sideShowAsked());
    t.table.onStatus(t.status(1, t.me));
    EXPECT_FALSE(t.table.sideShowAsked());
    t.table.onStatus(asked);
    t.table.slideshowno();
    t.table.onStatus(asked);
    EXPECT_FALSE(t.table.sideShowAsked()); // answered once
}

TEST(TeenPattiTable, AShowBetweenTwoPutsTheOwnHandFirstAndGreysTheLoser)
{
    TableTest t;
    t.table.onStatus(t.status(1, t.me));
    auto ended = t.status(2, {}, QStringLiteral("9001"), t.me);
    ended.game_users[0].packed = QStringLiteral("1");
    ended.game_users[1].card1 = QStringLiteral("RPA");
    ended.game_users[2].card1 = QStringLiteral("BL2");
    t.table.onStatus(ended);
    const QVariantMap panel = t.table.showPanel();
    ASSERT_FALSE(panel.isEmpty());
    EXPECT_EQ(panel.value(QStringLiteral("mine")).toMap().value(QStringLiteral("cards")).toStringList().first(),
        QStringLiteral("rpa"));
    EXPECT_FALSE(panel.value(QStringLiteral("mine")).toMap().value(QStringLiteral("lost")).toBool());
    EXPECT_TRUE(panel.value(QStringLiteral("other")).toMap().value(QStringLiteral("lost")).toBool());
    t.f.clock.advance(4000);
    EXPECT_TRUE(t.table.showPanel().isEmpty());
}

TEST(TeenPattiTable, AStakeFliesFromItsSeatAndLabelsItForTwoSeconds)
{
    TableTest t;
    QSignalSpy stakes(&t.table, &TeenPattiSocketManager::chipsToPot);
    t.table.onStatus(t.status(1, t.me));
    t.f.clock.advance(2000); // boots and the deal
    stakes.clear();
    auto moved = t.status(1, t.me);
    moved.game_log = {TPGameLog{QStringLiteral("4"), QStringLiteral("9001"), QStringLiteral("b2"),
        QStringLiteral("chaal"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20")}};
    t.table.onStatus(moved);
    t.table.onStatus(moved); // the same move again throws nothing
    ASSERT_EQ(stakes.count(), 1);
    EXPECT_EQ(stakes.first().at(0).toInt(), 2);
    EXPECT_EQ(stakes.first().at(1).toString(), QStringLiteral("20"));
    const auto label = [&] { return t.table.seats().at(2).toMap().value(QStringLiteral("move")).toString(); };
    EXPECT_EQ(label(), QStringLiteral("Chaal 2x"));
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
    first.table_users[0].profile_pic = QStringLiteral("b1.png");
    t.table.onStatus(first);
    EXPECT_TRUE(picture().endsWith(QStringLiteral("/b1.png")));
    auto next = t.status(1, t.me);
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
    t.f.clock.advance(27000);
    EXPECT_EQ(t.f.config().GetTableID(), QStringLiteral("501"));
    t.f.clock.advance(2000);
    EXPECT_TRUE(t.f.config().GetTableID().isEmpty());

    // A turn that ends in time counts nothing over to the next one.
    TableTest u;
    u.f.config().setText("table_id", QStringLiteral("502"));
    u.table.onStatus(u.status(1, u.me));
    u.f.clock.advance(21000);
    u.table.onStatus(u.status(1, QStringLiteral("b2")));
    u.table.onStatus(u.status(1, u.me));
    u.f.clock.advance(21000);
    EXPECT_EQ(u.f.config().GetTableID(), QStringLiteral("502"));
}
