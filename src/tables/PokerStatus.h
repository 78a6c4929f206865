/*
 * Plain data for the server's replies, with no behaviour of its own. Each struct is followed by a
 * Boost.Describe list that makes its member names visible to generic code, so a new field has to
 * be added in both places. Amounts and ids stay text and are converted where they are used.
 */
#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// The poker table's replies: the seat answer of "table-users" and the whole
// table state, fetched after every "trigger". Only the fields read are kept.

struct PokerGameDataTableUser
{
    // An id of "0" marks an empty seat.
    QString id, poker_table_id, user_id, name, profile_pic, wallet;
};
BOOST_DESCRIBE_STRUCT(PokerGameDataTableUser, (), (id, poker_table_id, user_id, name, profile_pic, wallet))

struct PokerGameDataGameUser
{
    // packed is "1" for a player who has folded; the first player's total_amount is the base of
    // the raise slider.
    QString user_id, card1, card2, packed, total_amount, name;
};
BOOST_DESCRIBE_STRUCT(PokerGameDataGameUser, (), (user_id, card1, card2, packed, total_amount, name))

struct PokerMiddleCard
{
    QString card, round, pot_amount;
};
BOOST_DESCRIBE_STRUCT(PokerMiddleCard, (), (card, round, pot_amount))

struct PokerCard
{
    QString card1, card2;
};
BOOST_DESCRIBE_STRUCT(PokerCard, (), (card1, card2))

struct PokerGameData
{
    QList<PokerGameDataTableUser> table_users;
    QString active_game_id;
    // 1 while a game runs, 2 once it has ended.
    int game_status = 0;
    QString table_amount;
    QList<PokerGameDataGameUser> game_users;
    // The user id of the player whose turn it is.
    QString chaal;
    QList<PokerMiddleCard> middle_card;
    QString game_amount;
    // The first entry holds the player's own hole cards.
    QList<PokerCard> cards;
    int check = 0;
    QString winner_user_id;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PokerGameData, (),
    (table_users, active_game_id, game_status, table_amount, game_users, chaal, middle_card, game_amount, cards, check,
        winner_user_id, code))

struct PokerTable
{
    QString id, poker_table_id, user_id;
};
BOOST_DESCRIBE_STRUCT(PokerTable, (), (id, poker_table_id, user_id))

struct PokerJoinTableResponse
{
    QString message;
    QList<PokerTable> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PokerJoinTableResponse, (), (message, table_data, code))

// The poker rooms of the lobby.
struct PokerRoom
{
    QString id, boot_value, city, image, blind_1;
};
BOOST_DESCRIBE_STRUCT(PokerRoom, (), (id, boot_value, city, image, blind_1))

struct PokerRoomData
{
    QList<PokerRoom> table_data;
    // 200 brings rooms; 205 means the player is already seated.
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PokerRoomData, (), (table_data, code))
