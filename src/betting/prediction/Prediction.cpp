/*
 * Adds three screens to the scene registry, each under a name with its QML address, its
 * orientation and a factory for the object that runs it. The factories hold services by reference,
 * so it must outlive every call the registry makes to them.
 */
#include "Prediction.h"

#include "Aviator_Socket.h"
#include "CPSocketManager.h"
#include "CPV_Socket_Manager.h"

void registerPredictionGames(SceneRegistry &registry, Services &services)
{
    // Nothing is built here: the factory makes a new manager, with the given parent, each time it
    // is called.
    registry.add(QStringLiteral("aviator"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Prediction/AviatorScene.qml")), Orientation::Landscape,
            [&services](QObject *parent) { return new Aviator_Socket(services, parent); }});
    registry.add(QStringLiteral("Color_Prediction"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Prediction/ColorPredictionScene.qml")),
            Orientation::Landscape, [&services](QObject *parent) { return new CPSocketManager(services, parent); }});
    registry.add(QStringLiteral("ColorVerticle"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Prediction/ColorVerticleScene.qml")), Orientation::Portrait,
            [&services](QObject *parent) { return new CPV_Socket_Manager(services, parent); }});
}
