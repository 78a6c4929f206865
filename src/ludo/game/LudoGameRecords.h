#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <optional>

// The operator's answer to a finished match.

struct Games
{
    QString id, ludo_table_id, amount, winner_id, user_winning_amt, winner_id_2, user_winning_amt_2;
};
BOOST_DESCRIBE_STRUCT(
    Games, (), (id, ludo_table_id, amount, winner_id, user_winning_amt, winner_id_2, user_winning_amt_2))

struct LudoWinResponseData
{
    QString message;
    QString winner;
    std::optional<Games> games; // absent: the reply carries no amounts
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(LudoWinResponseData, (), (message, winner, games, code))
