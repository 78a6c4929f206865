#pragma once

#include "Routine.h"
#include "Services.h"
#include "TableChoices.h"
#include "TableSession.h"
#include "TeenPattiStatus.h"

#include <QObject>
#include <QVariantList>

// A reduced teen patti table for a screen that only shows who sits there: it
// takes the seat and follows the turn and the table like the full table, and
// draws the seats alone. It never starts a game and has no moves. No screen
// uses it yet.
class TPSocketManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList seats READ seats NOTIFY seatsChanged)
    Q_PROPERTY(int chaaltimer READ chaaltimer NOTIFY timerChanged)
public:
    TPSocketManager(Services &services, const TeenPattiData &choice, QObject *parent = nullptr);
    ~TPSocketManager() override;

    void open();
    QVariantList seats() const { return m_seats; }
    int chaaltimer() const { return m_session.chaaltimer; }
    TableSession &session() { return m_session; }

    void onGetTable(const QByteArray &text);
    void onStatus(const TPGameResponseData &status);

signals:
    void seatsChanged();
    void timerChanged();

private:
    Services &m_services;
    const TeenPattiData m_choice;
    TableSession m_session;
    QVariantList m_seats;
};
