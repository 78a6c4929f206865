/*
 * Plain records for the table-list replies, each paired with a Boost.Describe listing that lets
 * generic code reach the members by name. A member added to a struct but left out of its listing
 * still compiles, yet stays invisible to such code.
 */
#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The replies of the table-list calls.

struct TableData
{
    // Amounts and counts are held as text too, so they need converting before any arithmetic.
    QString id, point_value, boot_value, added_date, updated_date, isDeleted, online_members, no_of_players;
};
// The empty parentheses mean there are no base classes; the description must stand in the same
// namespace as its struct.
BOOST_DESCRIBE_STRUCT(
    TableData, (), (id, point_value, boot_value, added_date, updated_date, isDeleted, online_members, no_of_players))

struct ResponseData
{
    QString message;
    QList<TableData> table_data;
    // Starts at 0, so a record that was never filled does not hold a random code.
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseData, (), (message, table_data, code))

using LudoRoot = ResponseData;

struct PoolTableData
{
    // Pool tables carry pool_point where the other record has point_value, which is why they need
    // their own row builder.
    QString id, boot_value, pool_point, maximum_blind, chaal_limit, pot_limit, winning_amount, name, founder_id,
        max_player, invitation_code, password, viewer_status, added_date, updated_date, isDeleted, online_members,
        no_of_players;
};
BOOST_DESCRIBE_STRUCT(PoolTableData, (),
    (id, boot_value, pool_point, maximum_blind, chaal_limit, pot_limit, winning_amount, name, founder_id, max_player,
        invitation_code, password, viewer_status, added_date, updated_date, isDeleted, online_members, no_of_players))

struct PoolResponseData
{
    QString message;
    QList<PoolTableData> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PoolResponseData, (), (message, table_data, code))

// One seat of the "already seated" reply.
struct PlayerData
{
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile, profile_pic,
        wallet, user_type, no_of_players, boot_value;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
    (id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile, profile_pic, wallet,
        user_type, no_of_players, boot_value))

struct TableDataifalready
{
    QString message;
    QList<PlayerData> table_data;
    // Sits beside the seats as well as inside each one; alreadySeated() reads this one for Pool
    // and the seat's for Rummy.
    QString no_of_players;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TableDataifalready, (), (message, table_data, no_of_players, code))
