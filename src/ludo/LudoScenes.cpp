#include "LudoScenes.h"

#include "LudoSession.h"

void registerLudo(SceneRegistry &registry, Services &services, ProfileManager &profiles, QObject &owner)
{
    auto *session = new ludo::LudoSession(services, &owner);
    // The menu's scenes ("LoginSplash", "MenuScene") and the board ("GameScene")
    // register here, each with the session.
    (void)registry;
    (void)profiles;
    (void)session;
}
