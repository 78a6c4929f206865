#pragma once

#include "ProfileManager.h"
#include "Services.h"

// The wallet's panels: add cash, the withdraw panel (log and redeem views)
// and the history lists.
void registerWallet(Services &services, ProfileManager &profiles);
