#pragma once

#include "HomeHooks.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"
#include "TableLists.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The table list: a family tab, for the rummy families a player count, one
// row per table of the server's list, and the join that carries the chosen
// table to its scene. The latest list asked for is the one shown.
class APIManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString lobbyname READ lobbyname NOTIFY changed)
    Q_PROPERTY(QString Playernumber READ Playernumber NOTIFY changed)
    Q_PROPERTY(QString panel READ panel NOTIFY changed)
    Q_PROPERTY(bool playerBar READ playerBar NOTIFY changed)
    Q_PROPERTY(QString tab READ tab NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY rowsChanged)
    Q_PROPERTY(QObject *panelManager READ panelManager NOTIFY panelChanged)
    Q_PROPERTY(QUrl panelView READ panelView NOTIFY panelChanged)
public:
    APIManager(Services &services, TableChoices &choices, QString family, const HomeHooks *hooks = nullptr,
        QObject *parent = nullptr);

    void enter() override;

    QString lobbyname() const { return m_lobbyname; }
    QString Playernumber() const { return m_Playernumber; }
    QString panel() const { return m_panel; }
    bool playerBar() const { return m_playerBar; }
    QString tab() const { return m_tab; }
    QVariantList rows() const;
    bool busy() const { return m_busy; }
    // The family's own list, when it has one.
    QObject *panelManager() const { return m_panelObject; }
    QUrl panelView() const { return m_panelView; }

    Q_INVOKABLE void SetLobbyName(const QString &Name);
    Q_INVOKABLE void playerselectbutton(const QString &players);
    Q_INVOKABLE void SendLobbyRequest();
    Q_INVOKABLE void join(int row);
    Q_INVOKABLE void homescene();
    Q_INVOKABLE void LeaveTableScene() { homescene(); }

    // Whether the player already sits at a table of the family: a 205 goes
    // straight to it, a point rummy 406 is toasted, all else is ignored.
    static Routine seatedCheck(
        QObject &owner, Services &services, TableChoices &choices, QString lobbyname, QString Playernumber);

signals:
    void changed();
    void rowsChanged();
    void panelChanged();

private:
    static Routine listRequest(APIManager &self, tablelist::Family family);
    void clearRows();
    void setRows(QList<QStringList> rows);
    void openPanel();

    Services &m_services;
    TableChoices &m_choices;
    QString m_first;
    const HomeHooks *m_hooks;
    Scene *m_panelObject = nullptr;
    QUrl m_panelView;
    QString m_lobbyname = QStringLiteral("Rummy");
    QString m_Playernumber;
    QString m_panel;
    bool m_playerBar = false;
    QString m_tab;
    QList<QStringList> m_rows;
    bool m_busy = false;
    int m_request = 0; // the latest list request; earlier replies are dropped
};
