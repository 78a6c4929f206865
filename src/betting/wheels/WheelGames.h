#pragma once

#include "Scenes.h"
#include "Services.h"

// The coin, dice and wheel games' scenes.
void registerWheelGames(SceneRegistry &registry, Services &services);
