#pragma once

#include "Clock.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ludo {

// The fortune wheel window: a free turn that comes back after its period, a
// paid turn, and a counter of its own that turns cost and rewards move. The
// stored balance only decides whether a paid turn is allowed; it never moves.
class FortuneWheelManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the menu")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QVariantList sectors READ sectors CONSTANT)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(int previousCoins READ previousCoins NOTIFY changed)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY changed)
    Q_PROPERTY(bool deltaShown READ deltaShown NOTIFY changed)
    Q_PROPERTY(bool spinning READ spinning NOTIFY changed)
    Q_PROPERTY(double startAngle READ startAngle NOTIFY changed)
    Q_PROPERTY(double finalAngle READ finalAngle NOTIFY changed)
    Q_PROPERTY(int spins READ spins NOTIFY changed)
    Q_PROPERTY(bool freeAvailable READ freeAvailable NOTIFY changed)
    Q_PROPERTY(QString timerText READ timerText NOTIFY changed)
    Q_PROPERTY(bool paidShown READ paidShown NOTIFY changed)
    Q_PROPERTY(bool turnEnabled READ turnEnabled NOTIFY changed)
    Q_PROPERTY(int turnCost READ turnCost CONSTANT)
public:
    static constexpr qint64 spinMs = 4000;
    // The number of the local notification that tells a free turn is due.
    static constexpr int freeTurnNotification = 1;

    FortuneWheelManager(Services &services, QObject *parent = nullptr);
    ~FortuneWheelManager() override;

    bool shown() const { return m_shown; }
    QVariantList sectors() const;
    int coins() const { return m_coins; }
    int previousCoins() const { return m_previous; }
    QString deltaText() const { return m_delta; }
    bool deltaShown() const { return m_deltaShown; }
    bool spinning() const { return m_spinning; }
    double startAngle() const { return m_startAngle; }
    double finalAngle() const { return m_finalAngle; }
    int spins() const { return m_spins; }
    bool freeAvailable() const { return m_free; }
    QString timerText() const;
    bool paidShown() const { return !m_free; }
    bool turnEnabled() const;
    int turnCost() const { return 300; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void TurnWheelButtonClick();
    void TurnWheel(bool isFree);
    void RewardCoins(int awardCoins);

signals:
    void changed();

private:
    void SetNextFreeTime();
    void storeNow();
    void tick();
    void spinEnded();
    void showDelta(const QString &text);
    int balance() const;

    Services &m_services;
    bool m_shown = false;
    int m_coins = 1000;
    int m_previous = 1000;
    QString m_delta;
    bool m_deltaShown = false;
    bool m_spinning = false;
    double m_startAngle = 0;
    double m_finalAngle = 0;
    int m_finalSector = 0;
    int m_spins = 0;
    bool m_free = false;
    qint64 m_nextFree = 0; // on the clock
    Clock::Ticket m_tick = 0, m_spinEnd = 0, m_deltaHide = 0;
};

} // namespace ludo
