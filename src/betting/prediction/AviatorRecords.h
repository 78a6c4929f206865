/*
 * Holds the crash game's replies as plain structs, each described to Boost so that generic code
 * can walk its members by name. Root structs carry a code and either a list of rows or one result.
 * Each description repeats the member names by hand, so a member added to a struct has to be added
 * there too, or code that goes by the descriptions will not see it.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The crash game's replies.

struct AviatorBlastGameData
{
    // Every value is kept as text. The list of crash points takes blast_time from here and shows
    // it without conversion.
    QString id, dragon_tiger_id, aviator_id, user_id, bet, bet_status, amount, winning_amount, user_amount,
        comission_amount, minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date, status,
        blast_time, name;
};
BOOST_DESCRIBE_STRUCT(AviatorBlastGameData, (),
    (id, dragon_tiger_id, aviator_id, user_id, bet, bet_status, amount, winning_amount, user_amount, comission_amount,
        minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date, status, blast_time, name))

struct AviatorBlastRoot
{
    QList<AviatorBlastGameData> game_data;
    // Starts at 0, so a root that was never filled does not pass the test for 200.
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AviatorBlastRoot, (), (game_data, code))

struct ResultData
{
    int id = 0; // 0: the bet was not taken
    QString dragon_tiger_id, user_id;
    // Numbers here, while the history rows keep bet and the amounts of the same names as text.
    int bet = 0, amount = 0, winning_amount = 0, user_amount = 0, comission_amount = 0;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(ResultData, (),
    (id, dragon_tiger_id, user_id, bet, amount, winning_amount, user_amount, comission_amount, added_date))

struct BetResponse
{
    ResultData result;
    int code = 0;
    QString message;
};
BOOST_DESCRIBE_STRUCT(BetResponse, (), (result, code, message))

// Of the account row that cancels and cash-outs send back, only the balance.
struct AviatorRedeemData
{
    QString wallet;
};
BOOST_DESCRIBE_STRUCT(AviatorRedeemData, (), (wallet))

// data stays an object, so that a reply without it is told from one with an
// empty balance.
struct AviatorCancleBet
{
    QString message;
    QJsonObject data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AviatorCancleBet, (), (message, data, code))

struct AviatorRedeemUserData
{
    int code = 0;
    // A struct here, unlike in AviatorCancleBet: its wallet starts empty, so an empty wallet alone
    // does not tell a missing row from an empty balance.
    AviatorRedeemData data;
    double user_winning_amt = 0;
    double admin_winning_amt = 0;
    QString message;
};
BOOST_DESCRIBE_STRUCT(AviatorRedeemUserData, (), (code, data, user_winning_amt, admin_winning_amt, message))

struct AviatorgamehistorGameData
{
    // The bet lists show name, amount and winning_amount; avatar is used just for everyone's bets.
    QString id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount, user_amount, comission_amount,
        added_date, status, name, avatar;
};
BOOST_DESCRIBE_STRUCT(AviatorgamehistorGameData, (),
    (id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount, user_amount, comission_amount, added_date,
        status, name, avatar))

struct AvaitorGameHistoryDataList
{
    // Both bet lists, everyone's and the player's own, are read into this type.
    QList<AviatorgamehistorGameData> game_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(AvaitorGameHistoryDataList, (), (game_data, code))
