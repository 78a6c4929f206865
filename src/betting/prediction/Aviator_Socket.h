#pragma once

#include "AviatorRecords.h"
#include "BetSlot.h"
#include "FetchLimit.h"
#include "FlightClock.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "socketio/SocketManager.h"

#include <QJsonValue>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The crash screen: the namespace's countdown, take-off and crash events,
// the one flight clock, the two bet slots, the crash points and bet lists.
// The flight's phases: waiting for a take-off, flying, and the pause after a
// crash that shows the explosion.
class Aviator_Socket : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(int phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY frameChanged)
    Q_PROPERTY(double share READ share NOTIFY frameChanged)
    Q_PROPERTY(qint64 flightMs READ flightMs NOTIFY frameChanged)
    Q_PROPERTY(QStringList yLabels READ yLabels NOTIFY labelsChanged)
    Q_PROPERTY(QStringList xLabels READ xLabels NOTIFY labelsChanged)
    Q_PROPERTY(QStringList crashPoints READ crashPoints NOTIFY crashPointsChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY balanceChanged)
    Q_PROPERTY(QUrl profilePicture READ profilePicture NOTIFY balanceChanged)
    Q_PROPERTY(BetSlot *slot1 READ slot1 CONSTANT)
    Q_PROPERTY(BetSlot *slot2 READ slot2 CONSTANT)
    Q_PROPERTY(QVariantList allBets READ allBets NOTIFY listsChanged)
    Q_PROPERTY(QVariantList myBets READ myBets NOTIFY listsChanged)
    Q_PROPERTY(QString allCount READ allCount NOTIFY listsChanged)
    Q_PROPERTY(QString myCount READ myCount NOTIFY listsChanged)
    Q_PROPERTY(int rounds READ rounds NOTIFY nextRound)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
public:
    enum Phase { Waiting, Flying, Crashed };
    Q_ENUM(Phase)

    Aviator_Socket(Services &services, QObject *parent = nullptr);
    ~Aviator_Socket() override;

    void enter() override;

    int phase() const { return m_phase; }
    QString countdown() const { return m_countdown; }
    QString amount() const { return multiplierText(m_multiplier); }
    double multiplier() const { return m_multiplier; }
    double share() const { return m_share; }
    qint64 flightMs() const { return m_flightMs; }
    QStringList yLabels() const { return m_yLabels; }
    QStringList xLabels() const { return m_xLabels; }
    QStringList crashPoints() const { return m_crashPoints; }
    QString balance() const { return m_balance; }
    QString userName() const { return m_userName; }
    QUrl profilePicture() const;
    BetSlot *slot1() { return &m_slot1; }
    BetSlot *slot2() { return &m_slot2; }
    QVariantList allBets() const { return m_allBets; }
    QVariantList myBets() const { return m_myBets; }
    QString allCount() const { return m_allCount; }
    QString myCount() const { return m_myCount; }
    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }
    QString gameId() const { return m_gameId; }
    int rounds() const { return m_rounds; }
    Services &services() { return m_services; }

    // Each frame of the view: the flight clock moves every display on.
    Q_INVOKABLE void frame();
    Q_INVOKABLE void allbetbutton() { betList(*this, false); }
    Q_INVOKABLE void mybetbutton() { betList(*this, true); }
    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void ToggleSound(bool muted) { m_services.sound.ToggleSound(muted); }
    void showtoastmessage(const QString &message);
    void setBalance(const QString &text);
    void refreshBalance() { updatedata(*this); }

    // The event handlers, public so that tests can feed a round by hand.
    void onConnected();
    void onNextGameId(const QString &id);
    void onTimer(const QString &text);
    void onGame(const QJsonValue &data);
    void onBlast(const QString &text);

signals:
    void phaseChanged();
    void countdownChanged();
    void frameChanged();
    void labelsChanged();
    void crashPointsChanged();
    void balanceChanged();
    void listsChanged();
    void audioChanged();
    // The background jumps back and scrolls again for the next round.
    void nextRound();

private:
    void connectSocket();
    void closeSocket();
    void setPhase(Phase phase);
    void setCountdown(const QString &text);
    void showFrame(qint64 elapsedMs);
    void crash();
    void lostMessage();

    // The flight's end and the pause after a crash wait on one ticket: a
    // take-off or a crash ends the wait before it.
    void waitThen(qint64 ms, std::function<void()> then);
    void reseteverything(int serial);
    static Routine GetHistoryDetails(Aviator_Socket &self);
    static Routine updatedata(Aviator_Socket &self);
    static Routine betList(Aviator_Socket &self, bool mine);

    Services &m_services;
    std::unique_ptr<SocketManager> m_manager;
    BetSlot m_slot1;
    BetSlot m_slot2;
    Phase m_phase = Waiting;
    FlightClock m_flight;
    qint64 m_takeOffAt = 0;
    int m_flightSerial = 0; // grows with every take-off and every flight ended early
    Clock::Ticket m_wait = 0;
    FetchLimit m_historyCalls;
    double m_multiplier = 1;
    double m_share = 0;
    qint64 m_flightMs = 0;
    QString m_gameId;
    QString m_time; // the last countdown tick
    QString m_countdown;
    QStringList m_yLabels;
    QStringList m_xLabels;
    QStringList m_crashPoints;
    QString m_balance;
    QString m_userName;
    QVariantList m_allBets;
    QVariantList m_myBets;
    QString m_allCount = QStringLiteral("0");
    QString m_myCount = QStringLiteral("0");
    bool m_emitted = false;
    int m_rounds = 0; // next round ids received
};
