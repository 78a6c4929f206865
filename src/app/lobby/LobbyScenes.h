#pragma once

#include "HomeHooks.h"
#include "ProfileManager.h"
#include "Services.h"

class SceneRegistry;

// The home lobby and its names: "DODAvudEduz", and "Main" and "HomePage",
// which open it too.
void registerLobbyScenes(SceneRegistry &registry, Services &services, ProfileManager &profiles, const HomeHooks &hooks);
