#pragma once

#include "Clock.h"
#include "CoinTable.h"
#include "Random.h"
#include "Routine.h"

#include <functional>

// How a decided round's chips leave the table: some are thinned out, the rest
// gather at the collector, drop into a winning area (unless the game has no
// such stage) and fly to the player (up to ten, when the player is paid) or
// to bot seats. Only the chips on the table when it starts take part, so that
// a round opened meanwhile keeps its own. Each step changes every chip at once.
struct CoinPayout
{
    QList<int> winners;               // the areas they drop into, one drawn per chip; none: they stay at the collector
    bool winnerStage = true;          // false: straight from the collector to the seats
    bool thin = true;                 // a third of the pool goes first
    std::function<bool()> playerPaid; // asked as the chips leave for the seats
    int seats = 0;
    int collectMs = 600;
    int winnerMs = 600;
};

// A fixed answer for playerPaid.
std::function<bool()> paidIf(bool paid);

Routine payOut(CoinTable &table, Clock &clock, Random &random, CoinPayout plan);
