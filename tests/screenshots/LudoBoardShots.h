#pragma once

#include "Shots.h"

// The ludo board in play: rolling, stacked pawns, a capture, a bubble, the
// finish window.
void ludoBoardShots(UiDriver &app, DevServer &server, Shots &shots);
