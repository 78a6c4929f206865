/*
 * Registers the scenes and panels of the series tables, each under the name it is opened by, with
 * its QML view and a factory for the object behind it. No scene is built here: the factories run
 * later and read the player's choices then. The deal, pool and tournament tables share one view
 * and one class and differ by the RummyVariant handed over. The deal lobby, as a scene or as a
 * panel, works on the same choices.deal that the deal table reads.
 */
#include "RummyVariants.h"

#include "CachetaConnection.h"
#include "DealRoundManager.h"
#include "PointsPanel.h"
#include "SeriesVariants.h"
#include "TournamnetHandler.h"

namespace {
QUrl coreView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Rummy/Core/") + QLatin1String(file));
}
QUrl view(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Rummy/Variants/") + QLatin1String(file));
}
} // namespace

void registerRummyVariants(SceneRegistry &registry, Services &services, TableChoices &choices)
{
    // The factories keep `services` and `choices` by reference, so both must outlive the registry
    // and the panels.
    registry.add(QStringLiteral("Join_Table(Deal)"),
        {view("DealLobbyScene.qml"), Orientation::Landscape,
            [&services, &choices](QObject *parent) { return new DealRoundManager(services, choices.deal, parent); }});
    registry.add(QStringLiteral("DealRummy"),
        {coreView("RummyTableScene.qml"), Orientation::Landscape, [&services, &choices](QObject *parent) {
             // Read when the table is made, not at registration, so it holds the latest choice.
             const RummyScriptable choice{{}, {}, choices.deal.no_of_players, choices.deal.boot_value, {}};
             return new CachetaConnection(services, choice, series::deal(), true, parent);
         }});
    // A pool table of two shows two seats.
    registry.add(QStringLiteral("Pool_Rummy"),
        {coreView("RummyTableScene.qml"), Orientation::Landscape, [&services, &choices](QObject *parent) {
             const RummyScriptable choice{{}, {}, choices.pool_data.no_of_players, choices.pool_data.boot_value, {}};
             return new CachetaConnection(services, choice, series::pool(), false, parent);
         }});
    registry.add(QStringLiteral("Select Tournament"),
        {view("SelectTournamentScene.qml"), Orientation::Landscape,
            [&services](QObject *parent) { return new TournamnetHandler(services, parent); }});
    registry.add(QStringLiteral("Tournament_Rummy"),
        {coreView("RummyTableScene.qml"), Orientation::Landscape, [&services](QObject *parent) {
             // A tournament table takes no boot value or number of players from the choices, so
             // its choice stays empty.
             return new CachetaConnection(services, RummyScriptable{}, series::tournament(), true, parent);
         }});
    // The table list's deal panel: the same choices, and the same check for a seat.
    services.panels.add(QStringLiteral("DealLobby"),
        {view("DealLobbyPanel.qml"), [&services, &choices](QObject *parent, const QVariantMap &) {
             auto *lobby = new DealRoundManager(services, choices.deal, parent);
             lobby->checkSeat();
             return lobby;
         }});
    // Captures nothing: the panel is built from its arguments alone.
    services.panels.add(QStringLiteral("RummyPoints"),
        {view("PointsPanelView.qml"),
            [](QObject *parent, const QVariantMap &arguments) { return new PointsPanel(arguments, parent); }});
}
