#pragma once

#include "Shots.h"

// The deal lobby and a two-deal series at its table: play, the result with
// its countdown, the points between the deals and the final text.
void dealShots(UiDriver &app, DevServer &server, Shots &shots);

// A pool table of two: play in round two, the points and the elimination.
void poolShots(UiDriver &app, DevServer &server, Shots &shots);
