#pragma once

#include "HomeHooks.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The teen patti lobby, its private and custom table dialogs, and the tables;
// the poker rooms and the poker table; and both lists as panels of the home's
// table list.
void registerTeenPatti(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices);
void registerPoker(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices);
