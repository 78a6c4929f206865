/*
 * Plain records that the tournament replies are read into. Each one is followed by a description
 * listing its members, which lets generic code such as a JSON parser reach them by name.
 * TournamnetHandler asks for the reply types, and TurnamentList keeps one Tournament per row.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <boost/describe.hpp>

#include <optional>

// The replies of the tournament calls; only the fields that are read.

struct Tournament
{
    int id = 0;
    QString name;
    int registration_fee = 0, winning_amount = 0, max_player = 0, total_participants = 0;
    // TurnamentList turns tournament_status into the button: 0 joins, 1 is joined, 2 and 4 take a
    // seat, 5 is expired. An is_completed of 1 overrides it.
    int is_completed = 0, can_register = 0, tournament_status = 0, upcoming_round_time = 0;
    // Empty means that no round is waiting, and the row shows the registration time instead.
    QString upcoming_round;
    QString registration_start_time_format, registration_start_date_format, start_date_format, start_time_format;
    // Text, so that an empty value, which shows no countdown, differs from 0.
    QString start_time_in_second;
};
// A new field must be listed here as well, or code that goes by the description passes it over.
BOOST_DESCRIBE_STRUCT(Tournament, (),
    (id, name, registration_fee, winning_amount, max_player, total_participants, is_completed, can_register,
        tournament_status, upcoming_round_time, upcoming_round, registration_start_time_format,
        registration_start_date_format, start_date_format, start_time_format, start_time_in_second))

struct TournamentListResponse
{
    QString message;
    QList<Tournament> tournaments;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentListResponse, (), (message, tournaments, code))

struct TournamentParticipateResponse
{
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentParticipateResponse, (), (message, code))

struct Round
{
    int round = 0;
    QString start_time;
};
BOOST_DESCRIBE_STRUCT(Round, (), (round, start_time))

struct Prize
{
    // A to_position of 1 marks a prize for the single place in from_position.
    int from_position = 0, to_position = 0;
    QString players, winning_price;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (from_position, to_position, players, winning_price))

struct TournamentInfo
{
    int id = 0;
    QString start_date;
    int registration_fee = 0, winning_amount = 0, max_player = 0;
    QList<Round> rounds;
    QList<Prize> prizes;
};
BOOST_DESCRIBE_STRUCT(
    TournamentInfo, (), (id, start_date, registration_fee, winning_amount, max_player, rounds, prizes))

// A reply without a `tournament` object has nothing to show.
struct Tournament_Info
{
    QString message;
    std::optional<TournamentInfo> tournament;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Tournament_Info, (), (message, tournament, code))

struct Winner
{
    QString user_name;
    int position = 0;
    double amount = 0;
};
BOOST_DESCRIBE_STRUCT(Winner, (), (user_name, position, amount))

struct winResponse
{
    QString message;
    QList<Winner> winners;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(winResponse, (), (message, winners, code))
