#pragma once

#include "RummyVariant.h"

// The tables that play a series of deals on the rummy core.
namespace series {

// Deal rummy: a fixed number of deals, then the table's winner.
RummyVariant deal();

// What follows an ended deal: while the table has no winner ("0") the next
// deal; else won or lost by whether the winner is the player.
DealEnd dealEnd(const CachetaGameData &status, const QString &own);

} // namespace series
