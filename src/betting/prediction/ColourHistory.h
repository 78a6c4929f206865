#pragma once

#include "Routine.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rooms' three lists and a bet's details: the player's bets, the room's
// results and the last-five strip all come from one loader. A list shows one
// reply at a time, whichever came last; a reply for a room the screen has
// left is dropped.
class ColourHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("belongs to the rooms screen")
    Q_PROPERTY(QVariantList myHistory READ myHistory NOTIFY listsChanged)
    Q_PROPERTY(QVariantList gameHistory READ gameHistory NOTIFY listsChanged)
    Q_PROPERTY(QVariantList lastFive READ lastFive NOTIFY listsChanged)
    Q_PROPERTY(bool gameHistoryOpen READ gameHistoryOpen NOTIFY listsChanged)
    Q_PROPERTY(QStringList details READ details NOTIFY detailsChanged)
    Q_PROPERTY(bool detailsShown READ detailsShown NOTIFY detailsChanged)
public:
    enum class List { Mine, Game, Five };

    ColourHistory(Services &services, QObject *parent = nullptr);
    ~ColourHistory() override;

    QVariantList myHistory() const { return m_lists[0]; }
    QVariantList gameHistory() const { return m_lists[1]; }
    QVariantList lastFive() const { return m_lists[2]; }
    bool gameHistoryOpen() const { return m_gameOpen; }
    QStringList details() const { return m_details; }
    bool detailsShown() const { return m_detailsShown; }

    // The room whose lists are asked for; a new room drops replies on the way.
    void setRoom(const QString &prefix);
    void fetch(List list);
    void fetchOpen() { fetch(m_gameOpen ? List::Game : List::Mine); }

    Q_INVOKABLE void clickedmyhistory();
    Q_INVOKABLE void clickedgamehistory();
    // The bet's own period goes with it: the details show the round it was on.
    Q_INVOKABLE void ShowDetails(const QString &betId, const QString &period);
    Q_INVOKABLE void closeDetails();

signals:
    void listsChanged();
    void detailsChanged();

private:
    static Routine load(ColourHistory &self, List list, int room);
    static Routine DetailHistory(ColourHistory &self, QString betId, QString period, int room);
    QString path(const char *call) const;

    Services &m_services;
    QString m_prefix;
    int m_room = 0;
    QVariantList m_lists[3];
    bool m_gameOpen = false;
    QStringList m_details;
    bool m_detailsShown = false;
};
