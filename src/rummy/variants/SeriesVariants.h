#pragma once

#include "RummyVariant.h"

// The tables that play a series of deals on the rummy core.
namespace series {

// Deal rummy: a fixed number of deals, then the table's winner.
RummyVariant deal();

// What follows an ended deal: while the table has no winner ("0") the next
// deal; else won or lost by whether the winner is the player.
DealEnd dealEnd(const CachetaGameData &status, const QString &own);

// Pool rummy: a player whose total passes 100 is out; the last one left wins.
RummyVariant pool();

// A total is the player's last row in `points` (0 without one). Above 100
// the player has lost; with two players dealt in, the other one above 100
// means a win; else the next deal.
DealEnd poolEnd(const CachetaGameData &status, const QString &own);

// Tournament rummy: deals as deal rummy, in rounds that the server starts;
// between them the player waits at the tournament list.
RummyVariant tournament();

// "Deal: 2/3  ,  Round: 1/4"
QString tournamentInfo(const CachetaGameData &status);

} // namespace series
