#pragma once

#include "Shots.h"

// The card rounds: betting open with chips on the table, the reveal, the
// result and the history, for each card game.
void cardShots(UiDriver &app, DevServer &server, Shots &shots);
