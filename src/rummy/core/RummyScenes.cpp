#include "RummyScenes.h"

#include "CachetaConnection.h"

void registerRummyScenes(SceneRegistry &registry, Services &services, TableChoices &choices)
{
    const QUrl view(QStringLiteral("qrc:/qt/qml/Cardroom/Rummy/Core/RummyTableScene.qml"));
    registry.add(QStringLiteral("Rummy_13"), {view, Orientation::Landscape, [&services, &choices](QObject *parent) {
        return new CachetaConnection(services, choices.rum, RummyVariant{}, false, parent);
    }});
}
