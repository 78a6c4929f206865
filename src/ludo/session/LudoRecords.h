#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The operator's ludo replies, field by field; the app reads only what the
// menu and the matching screen show.

struct LudoTableData
{
    QString id, room_id, boot_value, online_members;
};
BOOST_DESCRIBE_STRUCT(LudoTableData, (), (id, room_id, boot_value, online_members))

struct LudoTableResponse
{
    QString message;
    QList<LudoTableData> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(LudoTableResponse, (), (message, table_data, code))

struct LudoPlayResponse
{
    QString message, room_code, action;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(LudoPlayResponse, (), (message, room_code, action, code))

struct LudoTransaction
{
    QString id, user_id, user_type, source, source_id, amount, admin_commission, current_wallet, admin_coin, added_date,
        isDeleted;
};
BOOST_DESCRIBE_STRUCT(LudoTransaction, (),
    (id, user_id, user_type, source, source_id, amount, admin_commission, current_wallet, admin_coin, added_date,
        isDeleted))

struct LudoResponse
{
    QString message;
    QList<LudoTransaction> data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(LudoResponse, (), (message, data, code))

// Another player's record: only the picture name is read.
struct LudoUserData
{
    QString id, name, profile_pic;
};
BOOST_DESCRIBE_STRUCT(LudoUserData, (), (id, name, profile_pic))

struct LudoUserResponse
{
    QList<LudoUserData> data;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(LudoUserResponse, (), (data, message, code))
