#pragma once

#include "PokerStatus.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The poker rooms: one row per room with its picture, city and starting bet;
// a row's join takes the room's first blind to "GamePlay".
class PokerTableListing : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened as a scene or a panel")
    Q_PROPERTY(QVariantList rooms READ rooms NOTIFY roomsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY roomsChanged)
public:
    PokerTableListing(Services &services, PokerData &data, QObject *parent = nullptr);
    ~PokerTableListing() override;

    void enter() override { ClickPocker(); }

    // Each room: picture, city, bet ("Bet starts from …").
    QVariantList rooms() const { return m_rooms; }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void ClickPocker();
    Q_INVOKABLE void Pokerscene(int row);
    Q_INVOKABLE void OnLoadMainMenu();

signals:
    void roomsChanged();

private:
    static Routine list(PokerTableListing &self, int request);

    Services &m_services;
    PokerData &m_data;
    QVariantList m_rooms;
    QStringList m_blind1valuelist;
    int m_request = 0;
    bool m_busy = false;
};
