#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// Replies of the wallet calls that are read as records; the lists are read
// as table rows instead (WalletLists).

struct PlanDetailchip
{
    QString id, coin, price, title, added_date, updated_date, isDeleted;
};
BOOST_DESCRIBE_STRUCT(PlanDetailchip, (), (id, coin, price, title, added_date, updated_date, isDeleted))

struct PlanDetailsWrapper
{
    int code = 0;
    QString message;
    QList<PlanDetailchip> PlanDetails;
};
BOOST_DESCRIBE_STRUCT(PlanDetailsWrapper, (), (code, message, PlanDetails))

struct RedeemOption
{
    QString id, img, title, coin, amount, isDeleted, created_date, updated_date;
};
BOOST_DESCRIBE_STRUCT(RedeemOption, (), (id, img, title, coin, amount, isDeleted, created_date, updated_date))

struct Redeem_Outputs
{
    QList<RedeemOption> List;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Redeem_Outputs, (), (List, message, code))
