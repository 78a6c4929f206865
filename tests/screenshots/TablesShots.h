#pragma once

#include "Shots.h"

// The teen patti lobby and its dialogs, and a table from the deal to the
// winner and the next countdown.
void teenPattiShots(UiDriver &app, Shots &shots);

// The table list's teen patti and poker panels, the poker rooms, and a poker
// table from the countdown through the middle cards to the winner.
void pokerShots(UiDriver &app, Shots &shots);
