/*
 * Holds the whole state of one poker table and offers it to QML as read-only properties. A status
 * enters through onStatus(), which stores it, updates the phase flags and rebuilds the seat view;
 * QML then rereads everything on tableChanged. Timed steps run as routines that change the same
 * flags between sleeps, so a status can arrive in the middle of a countdown, a deal or the
 * winner's display. The flags keep such a status from starting the same step twice.
 */
#pragma once

#include "PokerStatus.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"
#include "TableSession.h"

#include <QJsonObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "GamePlay": a hold'em table. It takes a seat, starts each game after a
// countdown, and after every "trigger" fetches the whole table and redraws
// it; the server deals, runs the betting and names the winner.
class PokerGameSocketManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList seats READ seats NOTIFY tableChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY tableChanged)
    Q_PROPERTY(int countdown READ countdown NOTIFY tableChanged)
    Q_PROPERTY(QString totalbet READ totalbet NOTIFY tableChanged)
    Q_PROPERTY(QStringList middlecards READ middlecards NOTIFY tableChanged)
    Q_PROPERTY(QStringList mycards READ mycards NOTIFY tableChanged)
    Q_PROPERTY(QString typetext READ typetext NOTIFY tableChanged)
    Q_PROPERTY(int panel READ panel NOTIFY tableChanged)
    Q_PROPERTY(QString calltext READ calltext NOTIFY tableChanged)
    Q_PROPERTY(QString raisetext READ raisetext NOTIFY tableChanged)
    Q_PROPERTY(QString slidertext READ slidertext NOTIFY sliderChanged)
    Q_PROPERTY(double sliderValue READ sliderValue NOTIFY sliderChanged)
    Q_PROPERTY(int chaaltimer READ chaaltimer NOTIFY timerChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
public:
    // Limits the placement and the seat view alike; seat 0 is the player's own.
    static constexpr int SeatCount = 5;
    // Follows the status's check field on the player's turn: 0 opens CallPanel, 1 opens
    // CheckPanel, and other values open neither.
    enum Panel { NoPanel = 0, CallPanel = 1, CheckPanel = 2 };

    PokerGameSocketManager(Services &services, const PokerData &choice, QObject *parent = nullptr);
    ~PokerGameSocketManager() override;

    void enter() override;

    QVariantList seats() const { return m_seatsView; }
    bool waiting() const { return m_waiting; }
    int countdown() const { return m_countdown; }
    // Empty while no game runs.
    QString totalbet() const { return m_totalbet; }
    // Five codes, empty for a card not yet out.
    QStringList middlecards() const { return m_middle; }
    // The row of the status's middle cards that place (0 … 4) shows when n are out.
    static int middleRow(int n, int place);
    // Lower-case codes of the own hole cards; empty until a status brings them and again after the
    // winner's display.
    QStringList mycards() const { return m_mycards; }
    QString typetext() const { return m_typetext; }
    int panel() const { return m_panel; }
    QString calltext() const { return m_calltext; }
    QString raisetext() const { return m_raisetext; }
    QString slidertext() const { return m_slidertext; }
    double sliderValue() const { return m_sliderValue; }
    int chaaltimer() const { return m_session.chaaltimer; }
    int role() const { return m_role; }
    QString TableID() const { return m_session.tableId; }
    QString gameID() const { return m_session.gameID; }
    TableSession &session() { return m_session; }
    const PokerGameData &gamedata() const { return m_status; }

    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void ToggleSound(bool muted) { m_services.sound.ToggleSound(muted); }

    Q_INVOKABLE void Check();
    Q_INVOKABLE void Call();
    Q_INVOKABLE void Raise();
    Q_INVOKABLE void SliderRaiseButton();
    Q_INVOKABLE void Emit_Pack();
    Q_INVOKABLE void SliderRaise(double value);
    // Also used by onStatus() to work out the slider's amount afresh when the first player's bet
    // may have changed.
    Q_INVOKABLE void sliderminamount(double value) { SliderRaise(value); }
    Q_INVOKABLE void CALL_Leave_table();

    // The event handlers, public so that tests can feed a table by hand.
    void onTableUsers(const QByteArray &text);
    void onStartGame(const QByteArray &text);
    void onLeave(const QByteArray &text);
    // Expects a complete table state, not a change to the last one, since it replaces m_status as
    // a whole.
    void onStatus(const PokerGameData &status);

signals:
    void tableChanged();
    void sliderChanged();
    void timerChanged();
    void audioChanged();
    // A hole card flies to a seat; a middle card (0 … 4) to its place.
    void dealt(int seat, int card);
    void middleDealt(int index);

private:
    void emitEvent(const QString &event, json::Fields fields = {});
    void emitChaal(const QString &type, const QString &amount);
    void drawSeats();
    void drawMiddle();
    void evaluate();
    void refreshLabels();
    void afterGame();
    int seatOf(const QString &userId) const;
    void home();
    // The routines are static and take the table by reference; the destructor stops them. The
    // round is a copy, compared with m_countdownRound when the count ends.
    static Routine startCountdown(PokerGameSocketManager &self, int round);
    // The list is taken by value, so that it lives in the routine across its sleeps; the caller's
    // list is a local that is gone by then.
    static Routine dealHole(PokerGameSocketManager &self, QStringList users);
    static Routine dealMiddle(PokerGameSocketManager &self, int from, int to);
    static Routine winnerSequence(PokerGameSocketManager &self);
    static Routine homeAfter(PokerGameSocketManager &self);

    Services &m_services;
    // A copy, so a later choice in the room list does not change the blind this table sends with
    // start-game.
    const PokerData m_choice;
    TableSession m_session;
    // The last status accepted; the betting amounts, the cards and the seats are read from it.
    PokerGameData m_status;
    // The seated rows in drawing order, at most SeatCount of them; an index here is a seat number.
    QList<PokerGameDataTableUser> m_placement;
    QVariantList m_seatsView;
    QStringList m_middle, m_mycards, m_showCards;
    QString m_totalbet, m_typetext, m_calltext, m_raisetext, m_slidertext, m_winner;
    double m_sliderValue = 0, m_slideramount = 0;
    // The last hand reading from evaluate(), sent as rule and value with each chaal.
    int m_role = 0, m_valueSum = 0;
    int m_countdown = 0, m_countdownRound = 0;
    int m_panel = NoPanel;
    // How many middle cards have been handed to dealMiddle(), including those still flying.
    int m_middleShown = 0;
    // m_counting spans the two seconds of waiting and the count itself, and keeps a second
    // countdown from starting.
    bool m_waiting = false, m_counting = false;
    // A game passes through these in order: m_gamestart once the start is asked for, m_isstarted
    // once a status confirms it, m_gameended once a status reports the end. winnerSequence()
    // clears all three together with m_betsShown.
    bool m_gamestart = false, m_isstarted = false, m_gameended = false, m_betsShown = false, m_leaving = false;
    // m_dealing hides the seats' cards while they fly; m_acted lasts from a chaal to the next
    // status.
    bool m_dealing = false, m_acted = false;
};
