#include "LobbyScenes.h"

#include "SetHomePageDetails.h"

void registerLobbyScenes(SceneRegistry &registry, Services &services, ProfileManager &profiles)
{
    registry.add(QStringLiteral("DODAvudEduz"),
                 {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Lobby/qml/HomeScene.qml")), Orientation::Landscape,
                  [&services, &profiles](QObject *parent) { return new SetHomePageDetails(services, profiles, parent); }});
    registry.alias(QStringLiteral("Main"), QStringLiteral("DODAvudEduz"));
    registry.alias(QStringLiteral("HomePage"), QStringLiteral("DODAvudEduz"));
}
