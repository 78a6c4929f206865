#include "TableLists.h"

#include <gtest/gtest.h>

namespace {

PlayerData seat(const char *players, const char *boot)
{
    PlayerData p;
    p.no_of_players = QLatin1String(players);
    p.boot_value = QLatin1String(boot);
    return p;
}

} // namespace

TEST(TableLists, RowsReadPerFamily)
{
    ResponseData point;
    point.table_data = {{{}, QStringLiteral("0.25"), QStringLiteral("20"), {}, {}, {}, QStringLiteral("31"), {}}};
    EXPECT_EQ(tablelist::pointRows(point, QStringLiteral("6")),
        (QList<QStringList>{
            {QStringLiteral("0.25"), QStringLiteral("20"), QStringLiteral("6"), QStringLiteral("31")}}));

    PoolResponseData pool;
    pool.table_data.resize(2);
    pool.table_data[1].pool_point = QStringLiteral("201");
    pool.table_data[1].boot_value = QStringLiteral("50");
    pool.table_data[1].online_members = QStringLiteral("4");
    EXPECT_EQ(tablelist::poolRows(pool).at(1),
        (QStringList{QStringLiteral("2"), QStringLiteral("Pool-201"), QStringLiteral("50"), QStringLiteral("4")}));

    LudoRoot ludo;
    ludo.table_data = {{{}, {}, QStringLiteral("10"), {}, {}, {}, QStringLiteral("9"), {}}};
    EXPECT_EQ(
        tablelist::ludoRows(ludo).at(0), (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_TRUE(tablelist::pointRows(ResponseData{}, QStringLiteral("2")).isEmpty());
}

// The point row carries its own player count; the pool join takes the one
// chosen now, which may differ from the one the rows were read with.
TEST(TableLists, AJoinFillsOnlyItsFamilysRecord)
{
    TableChoices choices;
    choices.rum.tableCode = QStringLiteral("KEEP");
    const QStringList pointRow{QStringLiteral("0.25"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("31")};
    EXPECT_EQ(
        tablelist::join(QStringLiteral("Rummy"), pointRow, QStringLiteral("6"), choices), QStringLiteral("Rummy_13"));
    EXPECT_EQ(choices.rum.no_of_players, QStringLiteral("2"));
    EXPECT_EQ(choices.rum.boot_value, QStringLiteral("20"));
    EXPECT_EQ(choices.rum.tableCode, QStringLiteral("KEEP"));
    EXPECT_TRUE(choices.pool_data.no_of_players.isEmpty());

    const QStringList poolRow{
        QStringLiteral("1"), QStringLiteral("Pool-101"), QStringLiteral("10"), QStringLiteral("3")};
    EXPECT_EQ(
        tablelist::join(QStringLiteral("Pool"), poolRow, QStringLiteral("6"), choices), QStringLiteral("Pool_Rummy"));
    EXPECT_EQ(choices.pool_data.no_of_players, QStringLiteral("6"));
    EXPECT_EQ(choices.pool_data.boot_value, QStringLiteral("10"));

    EXPECT_TRUE(tablelist::join(QStringLiteral("Ludo"), poolRow, QStringLiteral("2"), choices).isEmpty());
}

TEST(TableLists, AnAlreadySeatedReplyGoesToItsTable)
{
    TableChoices choices;
    TableDataifalready reply;
    reply.no_of_players = QStringLiteral("2");
    EXPECT_TRUE(tablelist::alreadySeated(QStringLiteral("Rummy"), reply, choices).isEmpty()) << "no seat, no change";
    EXPECT_TRUE(choices.rum.boot_value.isEmpty());

    reply.table_data = {seat("6", "40"), seat("4", "99")};
    EXPECT_EQ(tablelist::alreadySeated(QStringLiteral("Rummy"), reply, choices), QStringLiteral("Rummy_13"));
    EXPECT_EQ(choices.rum.no_of_players, QStringLiteral("6"));
    EXPECT_EQ(choices.rum.boot_value, QStringLiteral("40"));
    EXPECT_EQ(tablelist::alreadySeated(QStringLiteral("Pool"), reply, choices), QStringLiteral("Pool_Rummy"));
    EXPECT_EQ(choices.pool_data.no_of_players, QStringLiteral("2")) << "the pool count is the reply's own";
    EXPECT_EQ(choices.pool_data.boot_value, QStringLiteral("40"));
}

TEST(TableLists, OnlyTheRummyFamiliesAndLudoAskForTables)
{
    for (const char *name : {"Teenpatti", "Deal", "Poker"}) {
        const auto *f = tablelist::family(QLatin1String(name));
        ASSERT_TRUE(f) << name;
        EXPECT_TRUE(f->path.isEmpty()) << name;
        EXPECT_FALSE(f->playerBar) << name;
    }
    const auto *ludo = tablelist::family(QStringLiteral("Ludo"));
    EXPECT_TRUE(ludo->tab.isEmpty() && ludo->panel.isEmpty() && !ludo->followsSeat);
    EXPECT_TRUE(tablelist::family(QStringLiteral("Rummy"))->showsRefusal);
    EXPECT_FALSE(tablelist::family(QStringLiteral("Pool"))->showsRefusal);
    EXPECT_EQ(tablelist::family(QStringLiteral("rummy")), nullptr);
}
