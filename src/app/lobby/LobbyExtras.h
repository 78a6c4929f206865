#pragma once

#include "HomeHooks.h"
#include "Services.h"
#include "TableChoices.h"

class SceneRegistry;

// The home's extras: the daily bonus, support tickets, notifications and
// sharing panels, the table lists ("Join_Table", "Join_Table(Pool)"), and what the home checks each time it is entered.
void registerLobbyExtras(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices);
