#pragma once

#include "Shots.h"

// The deposit screens (INR, USDT, crypto) and the agent cashier with its
// chat, each in a client of its own with a picker that returns a receipt.
void depositShots(DevServer &server, Shots &shots);
