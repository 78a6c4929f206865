#pragma once

#include "Shots.h"

// The colour wheel's round, and the crash game: the countdown, a flight
// with a bet in the air and one waiting, the cash-out, the explosion and the
// player's bets.
void predictionShots(UiDriver &app, DevServer &server, Shots &shots);
// The portrait colour rooms: bets, the bet panel, the countdown, the result
// and the lists.
void roomShots(UiDriver &app, DevServer &server, Shots &shots);
