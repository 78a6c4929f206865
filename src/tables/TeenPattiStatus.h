/*
 * Holds the table's replies as plain structs, each followed by a Boost.Describe list that lets
 * generic code reach the members by name. A member left out of its list still compiles but stays
 * unknown to such code, so both must change together. Ids, flags and amounts are text; only
 * game_status and the code fields are numbers.
 */
#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The teen patti table's status reply: the whole table state, fetched after
// every "trigger" and "see-card". Only the fields the table reads are kept.

struct TPUserData
{
    // A user_id of "0" or an empty one marks a free seat.
    QString id, table_id, user_id, seat_position, name, profile_pic, wallet;
};
BOOST_DESCRIBE_STRUCT(TPUserData, (), (id, table_id, user_id, seat_position, name, profile_pic, wallet))

struct TPTableDetail
{
    QString boot_value, pot_limit, maximum_blind;
};
BOOST_DESCRIBE_STRUCT(TPTableDetail, (), (boot_value, pot_limit, maximum_blind))

struct TPGameLog
{
    // id and game_id together tell one move from the next; plus and seen choose its label, so "1"
    // and "0" give Blind 2x.
    QString id, game_id, user_id, action, plus, seen, amount;
};
BOOST_DESCRIBE_STRUCT(TPGameLog, (), (id, game_id, user_id, action, plus, seen, amount))

struct TPAllUsers
{
    // This wallet is preferred to the one in the seat's row.
    QString user_id, wallet;
};
BOOST_DESCRIBE_STRUCT(TPAllUsers, (), (user_id, wallet))

struct TPGameUser
{
    // packed is "1" once the player is out, seen is "0" while he plays blind, and an empty card1
    // means the hand is not shown.
    QString user_id, card1, card2, card3, packed, seen, name, profile_pic;
};
BOOST_DESCRIBE_STRUCT(TPGameUser, (), (user_id, card1, card2, card3, packed, seen, name, profile_pic))

struct TPCard
{
    QString card1, card2, card3;
};
BOOST_DESCRIBE_STRUCT(TPCard, (), (card1, card2, card3))

struct SlideShowItem
{
    QString id, user_id, prev_id, game_id, status;
};
BOOST_DESCRIBE_STRUCT(SlideShowItem, (), (id, user_id, prev_id, game_id, status))

struct SlideShowCard
{
    QString user_id, card1, card2, card3;
};
BOOST_DESCRIBE_STRUCT(SlideShowCard, (), (user_id, card1, card2, card3))

struct TPGameResponseData
{
    QList<TPUserData> table_users;
    TPTableDetail table_detail;
    QString active_game_id;
    // 1 is handled as a running game and 2 as an ended one.
    int game_status = 0;
    QString table_amount;
    QList<TPGameLog> game_log;
    QList<TPAllUsers> all_users;
    QList<TPGameUser> game_users;
    // chaal holds the user id of the player whose turn it is.
    QString chaal, game_amount;
    // The own hand, read from the first entry; empty while the status brings none.
    QList<TPCard> cards;
    QList<SlideShowItem> slide_show;
    QList<SlideShowCard> slide_show_from_cards, slide_show_to_cards;
    QString message, winner_user_id;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TPGameResponseData, (),
    (table_users, table_detail, active_game_id, game_status, table_amount, game_log, all_users, game_users, chaal,
        game_amount, cards, slide_show, slide_show_from_cards, slide_show_to_cards, message, winner_user_id, code))

// The "get-table" reply: the table of the seat, in its first row.
struct TPTableDataResponse
{
    QString id, table_id, user_id, seat_position, name, profile_pic, wallet;
};
BOOST_DESCRIBE_STRUCT(TPTableDataResponse, (), (id, table_id, user_id, seat_position, name, profile_pic, wallet))

struct TPApiResponse
{
    QString message;
    QList<TPTableDataResponse> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TPApiResponse, (), (message, table_data, code))
