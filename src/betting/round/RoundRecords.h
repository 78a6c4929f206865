#pragma once

#include "Json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The records that the timed betting games share.

// The place-bet reply.
struct JsonResponse
{
    QString message;
    int bet_id = 0;
    QString wallet;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(JsonResponse, (), (message, bet_id, wallet, code))

struct BotUser
{
    QString id, name, gender, coin, avatar;
};
BOOST_DESCRIBE_STRUCT(BotUser, (), (id, name, gender, coin, avatar))

struct GameCard
{
    QString id, card;
};
BOOST_DESCRIBE_STRUCT(GameCard, (), (id, card))

struct LastWinning
{
    QString id, winning;
};
BOOST_DESCRIBE_STRUCT(LastWinning, (), (id, winning))

// The round itself: the first element of a status's game_data.
struct RoundData
{
    QString id, room_id, main_card, winning, winning_rule, status;
};
BOOST_DESCRIBE_STRUCT(RoundData, (), (id, room_id, main_card, winning, winning_rule, status))

// The frame that every game's status event shares; each game reads its own
// side totals and extra fields from the raw object.
struct RoundStatus
{
    QList<BotUser> bot_user;
    QList<RoundData> game_data;
    QList<GameCard> game_cards;
    QList<LastWinning> last_winning;
    // Each game's own side totals and extra fields, read by their names.
    json::OtherFields others;
};
BOOST_DESCRIBE_STRUCT(RoundStatus, (), (bot_user, game_data, game_cards, last_winning, others))

// The result reply of every game with win, stake and loss amounts.
struct BetResult
{
    double win_amount = 0;
    double bet_amount = 0;
    double diff_amount = 0;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(BetResult, (), (win_amount, bet_amount, diff_amount, message, code))
