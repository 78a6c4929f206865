#pragma once

#include "Clock.h"
#include "CoinTable.h"
#include "Random.h"
#include "Routine.h"

// How a round's chips settle: all at once to the collecting point, then into
// one of the winning areas, then to the player (up to toPlayer of them) or to
// a bot seat. Without a winning area they wait at the collecting point for
// the table to be cleared.
struct SettlePlan
{
    QList<int> winners;
    bool thin = false; // a third of the pool goes first
    int toPlayer = 0;
    int seats = 0;
};

Routine settleChips(CoinTable &table, Clock &clock, Random &random, SettlePlan plan);
