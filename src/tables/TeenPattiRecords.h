#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The teen patti table list and the private and custom table replies.

struct TeenPattiTableData
{
    QString id, boot_value, maximum_blind, chaal_limit, pot_limit, online_members, min_amount;
};
BOOST_DESCRIBE_STRUCT(
    TeenPattiTableData, (), (id, boot_value, maximum_blind, chaal_limit, pot_limit, online_members, min_amount))

struct TeenPattiResponseData
{
    QString message;
    QList<TeenPattiTableData> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TeenPattiResponseData, (), (message, table_data, code))

struct TeenPattiRootObject
{
    QString message;
    QString table_id; // a number; kept as its decimal text
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TeenPattiRootObject, (), (message, table_id, code))
