#include "CardGames.h"

#include "AndarBaharSocketConnection.h"
#include "DNTManager.h"
#include "DNTManager_Local.h"

void registerCardGames(SceneRegistry &registry, Services &services)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Cards/");
    registry.add(QStringLiteral("AndarBahar_NewSecene"),
        {QUrl(views + QStringLiteral("AndarBaharScene.qml")), Orientation::Landscape,
            [&services](QObject *parent) { return new AndarBaharSocketConnection(services, parent); }});
    registry.add(QStringLiteral("DNT"),
        {QUrl(views + QStringLiteral("DragonTigerScene.qml")), Orientation::Landscape,
            [&services](QObject *parent) { return new DNTManager(services, parent); }});
    registry.add(QStringLiteral("DNTLocal"),
        {QUrl(views + QStringLiteral("DragonTigerScene.qml")), Orientation::Landscape,
            [&services](QObject *parent) { return new DNTManager_Local(services, parent); }});
}
