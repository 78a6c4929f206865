#pragma once

#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The teen patti lobby, its private and custom table dialogs, and the tables;
// the poker rooms and the poker table.
void registerTeenPatti(SceneRegistry &registry, Services &services, TableChoices &choices);
void registerPoker(SceneRegistry &registry, Services &services, TableChoices &choices);
