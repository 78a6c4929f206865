#pragma once

#include "Shots.h"

// The wallet: add cash with its method dialog, the withdraw panel's views and
// the history lists.
void walletShots(UiDriver &app, Shots &shots);
// The profile panel and each of its account forms.
void profileShots(UiDriver &app, DevServer &server, Shots &shots);
