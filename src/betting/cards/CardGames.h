#pragma once

#include "Services.h"

class SceneRegistry;

// The card-reveal rounds: Andar Bahar, Dragon vs Tiger, Baccarat, Jackpot Teen
// Patti, Red and Black.
void registerCardGames(SceneRegistry &registry, Services &services);
