#pragma once

#include "Shots.h"

// The coin, dice and wheel rounds: a lively table, the reveal and the result.
void wheelShots(UiDriver &app, DevServer &server, Shots &shots);
