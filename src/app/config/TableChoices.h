#pragma once

#include <QString>

// The table a lobby chose, carried to the table scene that opens next. One
// set lives for the whole run and is handed to the lobby and to each table
// family; a table reads the fields it needs when its scene starts.

struct RummyScriptable
{
    QString user_id, token, no_of_players, boot_value, tableCode;
};

struct PoolrummyData
{
    QString no_of_players, boot_value;
};

struct DRummy_Data
{
    QString no_of_players, boot_value;
};

struct TeenPattiData
{
    QString boot_value; // sent when the teen patti table asks for a seat
    int tableid = 0;
};

struct PokerData
{
    QString Blind1_Value; // the chosen room's first blind, sent when the poker table asks for a seat
};

struct TableChoices
{
    RummyScriptable rum;
    PoolrummyData pool_data;
    DRummy_Data deal;
    TeenPattiData tpdata;
    PokerData pokerdata;
};
