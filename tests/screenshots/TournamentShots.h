#pragma once

#include "Shots.h"

// The tournament list with its info and winners, and a round at its table:
// the countdown, play, the result and the way back to the list.
void tournamentShots(UiDriver &app, DevServer &server, Shots &shots);
