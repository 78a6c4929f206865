#include "CardGames.h"

#include "AndarBaharSocketConnection.h"

void registerCardGames(SceneRegistry &registry, Services &services)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Cards/");
    registry.add(QStringLiteral("AndarBahar_NewSecene"),
        {QUrl(views + QStringLiteral("AndarBaharScene.qml")), Orientation::Landscape,
            [&services](QObject *parent) { return new AndarBaharSocketConnection(services, parent); }});
}
