/*
 * Ties the names that scenes and panels are opened by to a view file, an orientation and a factory
 * for the object behind the view. Objects are made only when a factory runs, which is after these
 * functions have returned. The factories hold services and choices by reference, so both must
 * outlive the registry, the hooks and the panels. The lobby, the tables and the dialogs get the
 * same choices.tpdata, which is how a boot value picked in one reaches the next.
 */
#include "TeenPattiScenes.h"

#include "InviteWithCode.h"

#include "PokerGameSocketManager.h"
#include "PokerTableListing.h"

#include "TeenPattiBootDialog.h"
#include "TeenPattiGetTable.h"
#include "TeenPattiSocketManager.h"

void registerTeenPatti(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Tables/");
    // The home panel and the lobby scene below use the same class with different views; each
    // factory call makes its own object with its own rows.
    hooks.panels[QStringLiteral("Teenpatti")] = {QUrl(views + QStringLiteral("TeenPattiTables.qml")),
        [&services, &choices](QObject *parent) { return new TeenPattiGetTable(services, choices.tpdata, parent); }};
    registry.add(QStringLiteral("TeenPatti_JoinTable"),
        {QUrl(views + QStringLiteral("TeenPattiLobbyScene.qml")), Orientation::Landscape,
            [&services, &choices](
                QObject *parent) { return new TeenPattiGetTable(services, choices.tpdata, parent); }});
    const QUrl table(views + QStringLiteral("TeenPattiTableScene.qml"));
    // TeenPattiGetTable opens this name as a literal, so a change here must be made there too.
    registry.add(
        QStringLiteral("TeenPatti_GamePlay"), {table, Orientation::Landscape, [&services, &choices](QObject *parent) {
                                                   return new TeenPattiSocketManager(services, choices.tpdata, parent);
                                               }});
    registry.add(QStringLiteral("TeenPatti_GamePlay_Private"),
        {table, Orientation::Landscape, [&services, &choices](QObject *parent) {
             auto *table = new TeenPattiSocketManager(services, choices.tpdata, parent);
             auto *invite = new InviteWithCode(services, choices, table);
             // Setting the callback is what makes inviteShown() true; the public table shares this
             // view but sets none. It belongs here, before the table is returned, because
             // inviteShown is a CONSTANT property and sends no change signal.
             table->setInvite([invite](const QString &tableId) { invite->OnInviteButtonClickTP(tableId); });
             return table;
         }});
    const QUrl dialog(views + QStringLiteral("TeenPattiBootPanel.qml"));
    // kind is captured by value because the parameter is gone by the time a panel is opened.
    const auto boot = [&services, &choices, dialog](TeenPattiBootDialog::Kind kind) {
        return Panels::Entry{dialog, [&services, &choices, kind](QObject *parent, const QVariantMap &) {
                                 return new TeenPattiBootDialog(services, choices.tpdata, kind, parent);
                             }};
    };
    services.panels.add(QStringLiteral("PrivateTable"), boot(TeenPattiBootDialog::Kind::Private));
    services.panels.add(QStringLiteral("CustomBoot"), boot(TeenPattiBootDialog::Kind::Custom));
}

void registerPoker(SceneRegistry &registry, Services &services, HomeHooks &hooks, TableChoices &choices)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Cardroom/Tables/");
    // As with teen patti, panel and lobby scene share one class and one pokerdata.
    hooks.panels[QStringLiteral("Poker")] = {QUrl(views + QStringLiteral("PokerRooms.qml")),
        [&services, &choices](QObject *parent) { return new PokerTableListing(services, choices.pokerdata, parent); }};
    registry.add(QStringLiteral("table"),
        {QUrl(views + QStringLiteral("PokerLobbyScene.qml")), Orientation::Landscape,
            [&services, &choices](
                QObject *parent) { return new PokerTableListing(services, choices.pokerdata, parent); }});
    registry.add(QStringLiteral("GamePlay"),
        {QUrl(views + QStringLiteral("PokerTableScene.qml")), Orientation::Landscape,
            [&services, &choices](
                QObject *parent) { return new PokerGameSocketManager(services, choices.pokerdata, parent); }});
}
