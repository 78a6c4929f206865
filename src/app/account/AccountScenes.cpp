/*
 * Registers the start-up and sign-in scenes, each as a QML address, a landscape orientation and a
 * factory that builds its controller when called.
 */
#include "AccountScenes.h"

#include "HomePageAPIManager.h"
#include "LoadingHome.h"

// The factories keep references, so services and profiles must outlive the registry's use of them.
void registerAccountScenes(SceneRegistry &registry, Services &services, ProfileManager &profiles)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Account/");
    registry.add(QStringLiteral("Loading_Scene"),
        {QUrl(views + QStringLiteral("LoadingScene.qml")), Orientation::Landscape,
            [&services, &profiles](QObject *parent) { return new LoadingHome(services, profiles, parent); }});
    registry.add(QStringLiteral("Login_Register"),
        {QUrl(views + QStringLiteral("LoginScene.qml")), Orientation::Landscape,
            [&services, &profiles](QObject *parent) { return new HomePageAPIManager(services, profiles, parent); }});
}
