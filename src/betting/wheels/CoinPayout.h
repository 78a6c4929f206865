#pragma once

#include "Clock.h"
#include "CoinTable.h"
#include "Random.h"
#include "Routine.h"

#include <functional>

// How a decided round's chips leave the table: a third are thinned out, the
// rest gather at the collector, drop into the winning area (unless the game
// has no such stage) and fly to the player (up to ten, when the player is
// paid) or to bot seats. Only the chips on the table when it starts take
// part, so that a round opened meanwhile keeps its own.
struct CoinPayout
{
    int winner = -1;         // the area they drop into; -1: they stay at the collector
    bool winnerStage = true; // false: straight from the collector to the seats
    bool thin = true;
    std::function<bool()> playerPaid; // asked as the chips leave for the seats
    int seats = 0;
    int collectMs = 600;
    int winnerMs = 600;
};

Routine payOut(CoinTable &table, Clock &clock, Random &random, CoinPayout plan);
