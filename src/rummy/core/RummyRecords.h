#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/describe.hpp>

#include <optional>
#include <type_traits>

// The records of the rummy tables: what the table emits, what comes back as
// an event of the same name, and the views of the status reply. Only the
// fields that are sent or read are kept; ids come as number or text alike.

// What the table emits. Each record travels as a JSON object with its keys
// in the order given here; a field left unset is not sent.
struct TabbleData
{
    QString user_id, token;
    std::optional<QString> no_of_players, tournament_id, boot_value;
};
BOOST_DESCRIBE_STRUCT(TabbleData, (), (user_id, token, no_of_players, tournament_id, boot_value))

struct basicID
{
    QString user_id, token;
};
BOOST_DESCRIBE_STRUCT(basicID, (), (user_id, token))

struct GameCardData
{
    QString user_id, token, gameid;
};
BOOST_DESCRIBE_STRUCT(GameCardData, (), (user_id, token, gameid))

struct GameCardDropData
{
    QString card, user_id, token, json;
};
BOOST_DESCRIBE_STRUCT(GameCardDropData, (), (card, user_id, token, json))

struct GamePackData
{
    QString user_id, token, json;
};
BOOST_DESCRIBE_STRUCT(GamePackData, (), (user_id, token, json))

struct tournamnentStartGame
{
    QString user_id, token, tournament_id;
};
BOOST_DESCRIBE_STRUCT(tournamnentStartGame, (), (user_id, token, tournament_id))

struct Table
{
    QString id, table_id, user_id, seat_position, name, profile_pic, wallet, no_of_players;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, table_id, user_id, seat_position, name, profile_pic, wallet, no_of_players))

struct SocketResponse
{
    QString message;
    QList<Table> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(SocketResponse, (), (message, table_data, code))

struct MYCardData
{
    QString id, card, card_group;
};
BOOST_DESCRIBE_STRUCT(MYCardData, (), (id, card, card_group))

struct JsonCardData
{
    QList<MYCardData> cards;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(JsonCardData, (), (cards, message, code))

struct singlecarddata
{
    QString cards;
};
BOOST_DESCRIBE_STRUCT(singlecarddata, (), (cards))

struct OneCard
{
    QString message;
    int code = 0;
    QList<singlecarddata> card;
};
BOOST_DESCRIBE_STRUCT(OneCard, (), (message, code, card))

struct DropCardData
{
    QString id, card;
};
BOOST_DESCRIBE_STRUCT(DropCardData, (), (id, card))

struct DropCardResponse
{
    QString message;
    int code = 0;
    QList<DropCardData> card;
};
BOOST_DESCRIBE_STRUCT(DropCardResponse, (), (message, code, card))

struct OnDropCardData
{
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(OnDropCardData, (), (message, code))

struct GameResponse
{
    QString message, game_id, table_amount;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GameResponse, (), (message, game_id, table_amount, code))

// The status reply, read once into one record.
struct TableUser
{
    QString user_id, name, wallet, profile_pic, total_points;
};
BOOST_DESCRIBE_STRUCT(TableUser, (), (user_id, name, wallet, profile_pic, total_points))

// A tournament table's detail also names its tournament, round and deal.
struct TableDetail
{
    QString id, boot_value, no_of_players, private_value, tournament_id, round, total_deal_round, deal_round;
};
BOOST_DESCRIBE_STRUCT(
    TableDetail, (), (id, boot_value, no_of_players, private_value, tournament_id, round, total_deal_round, deal_round))

struct GameUser
{
    QString user_id, packed, name, win, result, score;
};
BOOST_DESCRIBE_STRUCT(GameUser, (), (user_id, packed, name, win, result, score))

struct LastCard
{
    QString user_id, card, is_drop_card, isDeleted;
};
BOOST_DESCRIBE_STRUCT(LastCard, (), (user_id, card, is_drop_card, isDeleted))

struct DropCard
{
    QString card;
};
BOOST_DESCRIBE_STRUCT(DropCard, (), (card))

struct CardGroup
{
    QString card_group;
    QStringList cards;
};
BOOST_DESCRIBE_STRUCT(CardGroup, (), (card_group, cards))

struct UserCards
{
    QString user_id;
    QList<CardGroup> cards;
};
BOOST_DESCRIBE_STRUCT(UserCards, (), (user_id, cards))

struct GameUserCard
{
    UserCards user;
};
BOOST_DESCRIBE_STRUCT(GameUserCard, (), (user))

// One player's points in one finished deal.
struct Pointss
{
    QString game_id, user_id, points, total_points, name;
};
BOOST_DESCRIBE_STRUCT(Pointss, (), (game_id, user_id, points, total_points, name))

struct CachetaGameData
{
    QList<TableUser> table_users;
    TableDetail table_detail;
    QString active_game_id;
    int game_status = 0;
    bool declare = false;
    QString declare_user_id;
    QList<GameUser> game_users;
    QString chaal;
    LastCard last_card;
    QList<DropCard> drop_card;
    QString joker;
    QList<GameUserCard> game_users_cards;
    QString winner_user_id;
    QList<Pointss> points;
    QString table_winner_id, message;
    int round = 0;
    QString total_round, next_round_start_time; // tournament tables only
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(CachetaGameData, (),
    (table_users, table_detail, active_game_id, game_status, declare, declare_user_id, game_users, chaal, last_card,
        drop_card, joker, game_users_cards, winner_user_id, points, table_winner_id, message, round, total_round,
        next_round_start_time, code))

struct FlattenedUserCards
{
    QString user_id;
    QStringList all_cards;
};

// A result entry's groups as one row of cells, "Empty" between groups.
FlattenedUserCards flatten(const GameUserCard &entry);
