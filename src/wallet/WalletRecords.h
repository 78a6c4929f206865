/*
 * Plain structs for single replies, each followed by a Boost.Describe line that lets generic code
 * walk its members by name. The wrapper structs hold a code and a message, most beside a payload,
 * and the item structs fill their lists. A member's C++ name is also its described name, so
 * renaming one changes what such code sees.
 */
#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// Replies of the wallet calls that are read as records; the lists are read
// as table rows instead (WalletLists).

struct PlanDetailchip
{
    // Every field is text, the price and the coin count included, so arithmetic needs a conversion
    // first.
    QString id, coin, price, title, added_date, updated_date, isDeleted;
};
// A new member has to be added here as well: one left out still compiles but stays invisible to
// code that walks the description.
BOOST_DESCRIBE_STRUCT(PlanDetailchip, (), (id, coin, price, title, added_date, updated_date, isDeleted))

struct PlanDetailsWrapper
{
    // Starts at 0, so a code that was never filled in reads as 0 and not as garbage.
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
    // The capital L is part of the described name.
    QList<RedeemOption> List;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Redeem_Outputs, (), (List, message, code))

struct PaymentData
{
    int order_id = 0;
    QString Total_Amount, payment_id, pay_address;
    // A float keeps about seven significant digits, so longer amounts are rounded; Total_Amount
    // and payment_id are text and keep every digit.
    float pay_amount = 0;
    QString coin_type, message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(
    PaymentData, (), (order_id, Total_Amount, payment_id, pay_address, pay_amount, coin_type, message, code))

struct AgentData
{
    QString first_name, last_name, id, agent_deposite_rate, agent_withdraw_rate, agent_acc_details;
};
BOOST_DESCRIBE_STRUCT(
    AgentData, (), (first_name, last_name, id, agent_deposite_rate, agent_withdraw_rate, agent_acc_details))

struct AgentRootData
{
    QString message;
    QList<AgentData> data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AgentRootData, (), (message, data, code))

struct ChatMessage
{
    QString id, conversation_id, sender_type, sender_id, message, added_date, updated_date;
};
BOOST_DESCRIBE_STRUCT(ChatMessage, (), (id, conversation_id, sender_type, sender_id, message, added_date, updated_date))

struct ChatResponse
{
    QString message;
    // A number here but text in ChatMessage, so comparing the two takes a conversion.
    qint64 conversation_id = 0;
    QList<ChatMessage> chats;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ChatResponse, (), (message, conversation_id, chats, code))

struct MyMessageResponse
{
    QString message;
    qint64 msg_id = 0;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(MyMessageResponse, (), (message, msg_id, code))
