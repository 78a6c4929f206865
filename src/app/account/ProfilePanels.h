#pragma once

#include "ProfileManager.h"
#include "Services.h"

// The home's profile panel and the account forms it opens.
void registerProfilePanels(Panels &panels, Services &services, ProfileManager &profiles);
