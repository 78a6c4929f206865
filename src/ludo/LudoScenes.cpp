#include "LudoScenes.h"

#include "GameGUIController.h"
#include "InitMenuScript.h"
#include "LudoHomeSeneManager.h"
#include "LudoSession.h"
#include "ProfileManager.h"
#include "WinnerControllerScript.h"

ludo::LudoSession &registerLudo(SceneRegistry &registry, Services &services, ProfileManager &profiles, QObject &owner)
{
    auto *session = new ludo::LudoSession(services, &owner);
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Ludo/Menu/");
    registry.add(QStringLiteral("LoginSplash"),
        {QUrl(views + QStringLiteral("LoginSplash.qml")), Orientation::Portrait, [&services, session](QObject *parent) {
             return new ludo::LudoHomeSeneManager(services, *session, parent);
         }});
    registry.add(QStringLiteral("MenuScene"),
        {QUrl(views + QStringLiteral("MenuScene.qml")), Orientation::Portrait,
            [&services, session, &profiles](
                QObject *parent) { return new ludo::InitMenuScript(services, *session, profiles, parent); }});
    // Whatever ends at the sign-in screen (logout, an expired session, the
    // menu's switch of user) ends the room connection too, and the next
    // player signs in to it afresh.
    QObject::connect(&services.scenes, &Navigator::opened, session, [session, &profiles](const QString &name) {
        if (name != QLatin1String("Login_Register"))
            return;
        session->manager().DisconnecteFromService();
        profiles.ludoloaded = false;
    });
    registry.add(QStringLiteral("GameScene"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Ludo/Game/GameScene.qml")), Orientation::Portrait,
            [session](QObject *parent) { return new ludo::GameGUIController(*session, {}, parent); }});
    // The two-player result screen; nothing opens it yet.
    registry.add(QStringLiteral("WinnerScene"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Ludo/Game/WinnerScene.qml")), Orientation::Portrait,
            [session](QObject *parent) { return new ludo::WinnerControllerScript(*session, parent); }});
    return *session;
}
