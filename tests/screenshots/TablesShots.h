#pragma once

#include "Shots.h"

// The teen patti lobby and its dialogs, and a table from the deal to the
// winner and the next countdown.
void teenPattiShots(UiDriver &app, Shots &shots);
