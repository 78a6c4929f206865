#pragma once

#include "Scenes.h"
#include "Services.h"

// The colour prediction and crash screens.
void registerPredictionGames(SceneRegistry &registry, Services &services);
