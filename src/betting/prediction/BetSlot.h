#pragma once

#include "AviatorRecords.h"
#include "Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Aviator_Socket;

// One of the crash screen's two bet slots. It holds one bet at most: placed
// for the next flight (waiting), in the air (flying) or none (idle); a post
// on its way marks it pending, so that a stake is never sent twice.
class BetSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the crash screen")
    Q_PROPERTY(QString stakeText READ stakeText NOTIFY stakeChanged)
    Q_PROPERTY(QString stakeLabel READ stakeLabel NOTIFY stakeChanged)
    Q_PROPERTY(QStringList fixedAmounts READ fixedAmounts CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY stateChanged)
    Q_PROPERTY(QString placedText READ placedText NOTIFY placedChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(QString runningWin READ runningWin NOTIFY runningWinChanged)
    Q_PROPERTY(bool autoBet READ autoBet WRITE setAutoBet NOTIFY autoBetChanged)
public:
    enum State { Idle, Waiting, Flying };
    Q_ENUM(State)

    BetSlot(Aviator_Socket &screen, int number, int openingStep, QObject *parent = nullptr);

    QString stakeText() const { return m_stakeText; }
    QString stakeLabel() const { return m_stakeLabel; }
    QStringList fixedAmounts() const;
    int state() const { return m_state; }
    bool pending() const { return m_pending; }
    QString placedText() const { return m_placedText; }
    QString resultText() const { return m_resultText; }
    QString runningWin() const { return m_runningWin; }
    bool autoBet() const { return m_autoBet; }
    void setAutoBet(bool on);
    int betId() const { return m_betId; }
    int step() const { return m_step; }

    Q_INVOKABLE void fixedamount(int amount);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void putbetbutton();
    Q_INVOKABLE void cancelbetbutton();
    Q_INVOKABLE void reddembutton();

    // What the round does to the slot.
    void takeOff();
    // True when a flying bet was lost.
    bool crash();
    void onBlast();
    void showMultiplier(double multiplier);
    void showResult(const QString &text);

signals:
    void stakeChanged();
    void stateChanged();
    void placedChanged();
    void resultChanged();
    void runningWinChanged();
    void autoBetChanged();
    // A win that rises from the slot: the view animates it.
    void floated(const QString &text);

private:
    void setState(State state, bool pending);
    void setPlaced(const QString &text);
    void settled();
    static Routine place(BetSlot &self, int stake, QString gameId);
    static Routine cancel(BetSlot &self, int betId, QString gameId);
    static Routine redeem(BetSlot &self, double multiplier);
    static Routine hideResult(BetSlot &self, int serial);
    static Routine hidePlaced(BetSlot &self, int serial);

    Aviator_Socket &m_screen;
    const int m_number;
    QString m_stakeText;
    QString m_stakeLabel;
    int m_step;
    State m_state = Idle;
    bool m_pending = false;
    int m_bet = 0;
    int m_betId = 0;
    QString m_betRound; // the round the bet was placed for
    bool m_autoBet = false;
    bool m_autoAfterSettle = false;
    QString m_placedText;
    QString m_resultText;
    QString m_runningWin;
    int m_resultSerial = 0;
    int m_placedSerial = 0;
};
