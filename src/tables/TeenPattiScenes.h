#pragma once

#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The teen patti lobby, its private and custom table dialogs, and the tables.
void registerTeenPatti(SceneRegistry &registry, Services &services, TableChoices &choices);
