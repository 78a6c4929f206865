#pragma once

#include "Scenes.h"
#include "Services.h"

class ProfileManager;
class QObject;
namespace ludo {
class LudoSession;
}

// The ludo scenes: the splash that connects to the room service, the menu with
// its matchmaking, and the board. They share one session, made here and owned
// by `owner`, so the room connection lives as long as the client.
ludo::LudoSession &registerLudo(SceneRegistry &registry, Services &services, ProfileManager &profiles, QObject &owner);
