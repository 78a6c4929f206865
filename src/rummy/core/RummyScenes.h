#pragma once

#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The point rummy tables, public and private, and the private table panel.
void registerRummyScenes(SceneRegistry &registry, Services &services, TableChoices &choices);
