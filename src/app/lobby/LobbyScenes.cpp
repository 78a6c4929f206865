/*
 * Registers the home scene with its two aliases, and the settings panel, as factories that run
 * later; what they capture by reference must outlive them.
 */
#include "LobbyScenes.h"

#include "SetHomePageDetails.h"
#include "SettingDetials.h"

void registerLobbyScenes(SceneRegistry &registry, Services &services, ProfileManager &profiles, const HomeHooks &hooks)
{
    registry.add(QStringLiteral("DODAvudEduz"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Lobby/HomeScene.qml")), Orientation::Landscape,
            [&services, &profiles, &hooks](
                QObject *parent) { return new SetHomePageDetails(services, profiles, hooks, parent); }});
    registry.alias(QStringLiteral("Main"), QStringLiteral("DODAvudEduz"));
    registry.alias(QStringLiteral("HomePage"), QStringLiteral("DODAvudEduz"));
    // The texts are the cleaned pages that the home gathers in setsettings() and passes along when
    // it opens "Settings"; until a profile reply has been stored, that map is empty.
    services.panels.add(QStringLiteral("Settings"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Lobby/SettingsPanel.qml")),
            [&services](
                QObject *parent, const QVariantMap &texts) { return new SettingDetials(services, texts, parent); }});
}
