#pragma once

#include "Shots.h"

// The ludo splash, menu, its windows and the matching screen.
void ludoMenuShots(UiDriver &app, DevServer &server, Shots &shots);
