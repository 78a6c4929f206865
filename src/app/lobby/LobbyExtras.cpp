/*
 * Fills the panel and scene registries with factories, each pairing a QML view with a lambda that
 * makes the object behind it, and adds one hook for entering the home. No panel or scene is made
 * here. The lambdas keep references to the services, choices and hooks, which must therefore live
 * as long as the lambdas can be called.
 */
#include "LobbyExtras.h"

#include "APIManager.h"
#include "DailyBonus.h"
#include "GenerateTicket.h"
#include "Notification.h"
#include "SetHomePageDetails.h"
#include "ShareApp.h"

namespace {

QUrl view(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Lobby/") + QLatin1String(file));
}

// Suits managers built from the services and a parent alone; the arguments given on opening are
// dropped. DailyBonus needs them, so it has its own lambda.
template <typename Manager> Panels::Entry panel(const char *file, Services &services)
{
    return {view(file), [&services](QObject *parent, const QVariantMap &) { return new Manager(services, parent); }};
}

} // namespace

void registerLobbyExtras(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices)
{
    services.panels.add(QStringLiteral("DailyBonus"),
        {view("DailyBonusPanel.qml"), [&services](QObject *parent, const QVariantMap &arguments) {
             return new DailyBonus(services, arguments, parent);
         }});
    services.panels.add(QStringLiteral("SupportTickets"), panel<GenerateTicket>("TicketPanel.qml", services));
    services.panels.add(QStringLiteral("Notifications"), panel<Notification>("NotificationsPanel.qml", services));
    services.panels.add(QStringLiteral("Share"), panel<ShareApp>("SharePanel.qml", services));

    // Both lists share one view and one class, and the family tells them apart. It is captured by
    // value because the scene is made after this call has returned.
    const auto tables = [&](const char *name, const QString &family) {
        registry.add(QLatin1String(name),
            {view("TableListScene.qml"), Orientation::Landscape,
                [&services, &choices, &hooks, family](
                    QObject *parent) { return new APIManager(services, choices, family, &hooks, parent); }});
    };
    tables("Join_Table", QStringLiteral("Rummy"));
    tables("Join_Table(Pool)", QStringLiteral("Pool"));

    // The home comes in as an argument on each call, so the hook keeps no reference to one that
    // may be gone.
    hooks.entered.push_back([&services, &choices](SetHomePageDetails &home) {
        // The home's own table-list object asks, with its first family and no player count yet.
        APIManager::seatedCheck(home, services, choices, QStringLiteral("Rummy"), QString());
        bonus::check(home, services);
    });
}
