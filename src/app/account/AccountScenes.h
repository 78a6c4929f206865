#pragma once

#include "ProfileManager.h"
#include "Services.h"

class SceneRegistry;

// The start-up and sign-in scenes.
void registerAccountScenes(SceneRegistry &registry, Services &services, ProfileManager &profiles);
