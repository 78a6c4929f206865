#pragma once

#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

#include <QtQml/qqmlregistration.h>

// "Join_Table(Deal)": the boot value and the number of players of a deal
// table. A player already seated at one goes straight back to it.
class DealRoundManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString boot READ boot NOTIFY choiceChanged)
    Q_PROPERTY(QString playerNo READ playerNo NOTIFY choiceChanged)
    Q_PROPERTY(QStringList boots READ boots CONSTANT)
    Q_PROPERTY(QStringList playerCounts READ playerCounts CONSTANT)
public:
    DealRoundManager(Services &services, DRummy_Data &data, QObject *parent = nullptr);
    ~DealRoundManager() override;

    void enter() override;
    // A player already seated at a deal table goes back to it.
    void checkSeat() { DealPostRequestcheckfortable(*this); }

    QString boot() const { return m_boot; }
    QString playerNo() const { return m_playerNo; }
    QStringList boots() const;
    QStringList playerCounts() const;

    Q_INVOKABLE void DealSelectButton(const QString &bootvalue);
    Q_INVOKABLE void DealSelectnoofplayersButton(const QString &playernumber);
    Q_INVOKABLE void startdealrummy();
    Q_INVOKABLE void LoadHomeScene();

signals:
    void choiceChanged();

private:
    void openTable();
    static Routine DealPostRequestcheckfortable(DealRoundManager &self);
    static Routine startLater(DealRoundManager &self);

    Services &m_services;
    DRummy_Data &m_data;
    QString m_boot, m_playerNo;
};
