#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The replies of the rooms' lists and bet details.

// One bet of the player's.
struct historyGameData
{
    QString id, color_prediction_id, user_id, bet, amount, winning_amount, user_amount, comission_amount, added_date,
        status;
};
BOOST_DESCRIBE_STRUCT(historyGameData, (),
    (id, color_prediction_id, user_id, bet, amount, winning_amount, user_amount, comission_amount, added_date, status))

struct historyGameDataList
{
    QList<historyGameData> game_data;
};
BOOST_DESCRIBE_STRUCT(historyGameDataList, (), (game_data))

// One decided round of the room; the lists read its period and number.
struct GameHistoryWinningEntry
{
    QString id, room_id, winning, status, end_datetime;
};
BOOST_DESCRIBE_STRUCT(GameHistoryWinningEntry, (), (id, room_id, winning, status, end_datetime))

struct GameHistoryWinningData
{
    QList<GameHistoryWinningEntry> last_winning;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GameHistoryWinningData, (), (last_winning, code))

struct BetIdDetails
{
    QString id, winning, status, bet, amount, winning_amount, user_amount, comission_amount, added_date, name;
};
BOOST_DESCRIBE_STRUCT(BetIdDetails, (),
    (id, winning, status, bet, amount, winning_amount, user_amount, comission_amount, added_date, name))

struct BetRootObject
{
    BetIdDetails bet_id_details;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(BetRootObject, (), (bet_id_details, message, code))
