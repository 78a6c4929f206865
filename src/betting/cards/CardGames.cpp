/*
 * Enters the card tables in the scene registry, each under its scene name with a QML view,
 * landscape orientation and a factory that makes its manager.
 */
#include "CardGames.h"

#include "AndarBaharSocketConnection.h"
#include "BaccaratSocketManager.h"
#include "DNTManager.h"
#include "DNTManager_Local.h"
#include "JPTSocketManager.h"
#include "Red_BlackManager.h"

namespace {

template <typename Manager> SceneRegistry::Entry entry(const QString &view, Services &services)
{
    // services is captured by reference and has to outlive the factory. The new manager is handed
    // the parent given at the call.
    return {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Cards/") + view), Orientation::Landscape,
        [&services](QObject *parent) { return new Manager(services, parent); }};
}

} // namespace

void registerCardGames(SceneRegistry &registry, Services &services)
{
    registry.add(QStringLiteral("AndarBahar_NewSecene"),
        entry<AndarBaharSocketConnection>(QStringLiteral("AndarBaharScene.qml"), services));
    registry.add(
        QStringLiteral("Baccarat"), entry<BaccaratSocketManager>(QStringLiteral("BaccaratScene.qml"), services));
    registry.add(
        QStringLiteral("JackPotTeenPatti"), entry<JPTSocketManager>(QStringLiteral("JackpotScene.qml"), services));
    registry.add(QStringLiteral("RedBlack"), entry<Red_BlackManager>(QStringLiteral("RedBlackScene.qml"), services));
    registry.add(QStringLiteral("DNT"), entry<DNTManager>(QStringLiteral("DragonTigerScene.qml"), services));
    // Shares its view with DNT and differs only in the manager, so a change to
    // DragonTigerScene.qml affects both scenes.
    registry.add(QStringLiteral("DNTLocal"), entry<DNTManager_Local>(QStringLiteral("DragonTigerScene.qml"), services));
}
