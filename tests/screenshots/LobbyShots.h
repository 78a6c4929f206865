#pragma once

#include "Shots.h"

// The loading scene, the sign-in forms and the terms page, then a sign-in up
// to the home's daily bonus.
void signInShots(UiDriver &app, DevServer &server, Shots &shots);
// The home, its panels, the wallet and the table lists.
void lobbyShots(UiDriver &app, DevServer &server, Shots &shots);
