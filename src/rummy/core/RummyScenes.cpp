/*
 * Registers the public and private point rummy tables, which share one view and one connection
 * class, and the panel for private tables. Each entry holds a factory that builds its object when
 * called, so the services and choices captured by reference must outlive the registry and panel
 * entries.
 */
#include "RummyScenes.h"

#include "CachetaConnection.h"
#include "InviteWithCode.h"
#include "PrivateTableHandler.h"

void registerRummyScenes(SceneRegistry &registry, Services &services, TableChoices &choices)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Rummy/Core/");
    const QUrl table(views + QStringLiteral("RummyTableScene.qml"));
    registry.add(QStringLiteral("Rummy_13"), {table, Orientation::Landscape, [&services, &choices](QObject *parent) {
                                                  return new CachetaConnection(
                                                      services, choices.rum, RummyVariant{}, false, parent);
                                              }});
    // A private table always shows six seats.
    registry.add(QStringLiteral("Rummy_13_Private"),
        {table, Orientation::Landscape, [&services, &choices](QObject *parent) {
             // The fourth argument is all that differs from the public table's constructor call.
             // The invite is built after the table, which it needs, and is then reached through
             // the callback.
             auto *table = new CachetaConnection(services, choices.rum, RummyVariant{}, true, parent);
             auto *invite = new InviteWithCode(services, choices, table);
             table->setInvite([invite] { invite->OnInviteButtonClick(); });
             return table;
         }});
    services.panels.add(QStringLiteral("PrivateRummy"),
        {QUrl(views + QStringLiteral("PrivateRummyPanel.qml")),
            [&services, &choices](QObject *parent, const QVariantMap &) {
                return new PrivateTableHandler(services, choices.rum, parent);
            }});
}
