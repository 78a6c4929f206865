/*
 * Registers the wheel, coin and dice scenes, pairing each scene name with a QML view and a factory
 * for the manager behind it. The managers are built only when a factory is called, each with the
 * shared services.
 */
#include "WheelGames.h"

#include "CarRouletteManager.h"
#include "HTManager.h"
#include "JMSocket.h"
#include "RouletteManager.h"
#include "animalroulette_Manager.h"
#include "sevenupdownmanager.h"

namespace {

template <typename Manager> SceneRegistry::Entry entry(const QString &view, Services &services)
{
    // The factory holds services by reference, so they must outlive every registered entry. The
    // view is a bare file name, joined to the folder path here.
    return {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Betting/Wheels/") + view), Orientation::Landscape,
        [&services](QObject *parent) { return new Manager(services, parent); }};
}

} // namespace

void registerWheelGames(SceneRegistry &registry, Services &services)
{
    // Names and view files are spelled independently: "CarRoullete" opens CarRouletteScene.qml.
    registry.add(QStringLiteral("Head&Tail"), entry<HTManager>(QStringLiteral("HeadTailScene.qml"), services));
    registry.add(QStringLiteral("Animal Roullete"),
        entry<animalroulette_Manager>(QStringLiteral("AnimalRouletteScene.qml"), services));
    registry.add(
        QStringLiteral("CarRoullete"), entry<CarRouletteManager>(QStringLiteral("CarRouletteScene.qml"), services));
    registry.add(QStringLiteral("EuropeanRoulette_mobile"),
        entry<RouletteManager>(QStringLiteral("RouletteScene.qml"), services));
    registry.add(QStringLiteral("JhundiMunda"), entry<JMSocket>(QStringLiteral("JhandiMundaScene.qml"), services));
    // Both names of the dice jar game open the same screen.
    for (const QString &name : {QStringLiteral("New7UPDown"), QStringLiteral("7UpDown")})
        registry.add(name, entry<sevenupdownmanager>(QStringLiteral("SevenUpDownScene.qml"), services));
}
