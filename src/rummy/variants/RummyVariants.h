#pragma once

#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The rummy tables that play a series of deals (deal and pool), the deal
// lobby and the points panel.
void registerRummyVariants(SceneRegistry &registry, Services &services, TableChoices &choices);
