#pragma once

#include "Shots.h"

// The point rummy table: a dealt hand with its labels, a drag under way and
// the result panel.
void rummyShots(UiDriver &app, DevServer &server, Shots &shots);
