#include "LudoScenes.h"

#include "GameGUIController.h"
#include "LudoSession.h"

ludo::LudoSession &registerLudo(SceneRegistry &registry, Services &services, ProfileManager &profiles, QObject &owner)
{
    auto *session = new ludo::LudoSession(services, &owner);
    // The menu's scenes ("LoginSplash", "MenuScene") and the board register
    // here, each with the session.
    registry.add(QStringLiteral("GameScene"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Ludo/Game/GameScene.qml")), Orientation::Portrait,
            [session, &profiles](
                QObject *parent) { return new ludo::GameGUIController(*session, profiles, {}, parent); }});
    return *session;
}
