#pragma once

#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

// The teen patti lobby and its private and custom table dialogs.
void registerTeenPattiLobby(SceneRegistry &registry, Services &services, TableChoices &choices);
