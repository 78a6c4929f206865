#pragma once

#include "ChaalSlider.h"
#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"
#include "TableSession.h"
#include "TeenPattiRules.h"

#include <QJsonObject>
#include <QMap>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The teen patti table: it takes a seat, asks for games, sends the player's
// moves, and after every "trigger" and "see-card" fetches the whole table
// and redraws it. The server runs the game; the table only stages it.
class TeenPattiSocketManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList seats READ seats NOTIFY tableChanged)
    Q_PROPERTY(QString info READ info NOTIFY tableChanged)
    Q_PROPERTY(QStringList rules READ rules NOTIFY tableChanged)
    Q_PROPERTY(QString tableID READ tableIDText NOTIFY tableChanged)
    Q_PROPERTY(QString amounttext READ amounttext NOTIFY tableChanged)
    Q_PROPERTY(QString handLabel READ handLabel NOTIFY tableChanged)
    Q_PROPERTY(QVariantMap actions READ actions NOTIFY tableChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY tableChanged)
    Q_PROPERTY(bool sideShowAsked READ sideShowAsked NOTIFY tableChanged)
    Q_PROPERTY(QString sideShowFrom READ sideShowFrom NOTIFY tableChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY tableChanged)
    Q_PROPERTY(QVariantMap showPanel READ showPanel NOTIFY tableChanged)
    Q_PROPERTY(int countdown READ countdown NOTIFY tableChanged)
    Q_PROPERTY(bool reconnectShown READ reconnectShown NOTIFY tableChanged)
    Q_PROPERTY(int chaaltimer READ chaaltimer NOTIFY timerChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
    Q_PROPERTY(bool inviteShown READ inviteShown CONSTANT)
    Q_PROPERTY(int potChips READ potChips CONSTANT)
public:
    // The chips of the pile that goes to the winner.
    static constexpr int PotChips = 6;
    TeenPattiSocketManager(Services &services, const TeenPattiData &choice, QObject *parent = nullptr);
    ~TeenPattiSocketManager() override;

    void enter() override;

    QVariantList seats() const { return m_seatsView; }
    QString info() const { return m_info; }
    QStringList rules() const { return m_rules; }
    QString tableIDText() const { return m_tableText; }
    QString amounttext() const { return m_amount; }
    QString handLabel() const { return m_handLabel; }
    QVariantMap actions() const;
    bool panelShown() const { return m_panelShown; }
    bool sideShowAsked() const { return !m_sideShowId.isEmpty(); }
    QString sideShowFrom() const { return m_sideShowFrom; }
    bool waiting() const { return m_waiting; }
    // The two hands of a show: mine (or the first) and the other, the loser grey.
    QVariantMap showPanel() const { return m_showPanel; }
    int countdown() const { return m_countdown; }
    bool reconnectShown() const { return m_reconnect; }
    int chaaltimer() const { return m_session.chaaltimer; }
    QString TableID() const { return m_session.tableId; }
    QString gameID() const { return m_session.gameID; }
    const TPGameResponseData &TPresponseData() const { return m_status; }

    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void ToggleSound(bool muted) { m_services.sound.ToggleSound(muted); }

    // A private table invites friends with its number.
    void setInvite(std::function<void(const QString &)> invite) { m_invite = std::move(invite); }
    bool inviteShown() const { return bool(m_invite); }
    int potChips() const { return PotChips; }
    Q_INVOKABLE void invite()
    {
        if (m_invite)
            m_invite(m_session.tableId);
    }

    Q_INVOKABLE void add() { m_value = 1; }
    Q_INVOKABLE void substract() { m_value = 0; }
    Q_INVOKABLE void Chaal();
    Q_INVOKABLE void CALL_Pack();
    Q_INVOKABLE void SeeGame();
    Q_INVOKABLE void ShowGame();
    Q_INVOKABLE void GameSideShow();
    Q_INVOKABLE void slideshowyes() { answerSideShow(true); }
    Q_INVOKABLE void slideshowno() { answerSideShow(false); }
    Q_INVOKABLE void back() { leave(); }
    Q_INVOKABLE void leave();
    void playTick() { m_services.sound.PlayClip(QStringLiteral("tick")); }

    // The event handlers, public so that tests can feed a table by hand.
    void onConnection(bool connected);
    void onGetTable(const QByteArray &text);
    void onStartGame(const QByteArray &text);
    void onSideShow() { m_sideShowOpened = false; }
    void onStatus(const TPGameResponseData &status);

signals:
    void tableChanged();
    void timerChanged();
    void audioChanged();
    // A card of the deal flies to a seat.
    void dealt(int seat, int card);
    // Chips fly from a seat to the pot, or from the pot to the winner.
    void chipsToPot(int seat, const QString &amount);
    void chipsToWinner(int seat);

private:
    void emitEvent(const QString &event, json::Fields fields = {});
    void answerSideShow(bool accept);
    void drawSeats();
    int seatOf(const QString &userId) const;
    QList<int> dealtSeats() const;
    QString pictureOf(const QString &name) const;
    QVariantMap showSide(const TPGameUser &u, const QString &winner) const;
    static Routine startGameDelay(TeenPattiSocketManager &self);
    static Routine grantTurn(TeenPattiSocketManager &self, QString turn, int applied);
    static Routine turnClock(TeenPattiSocketManager &self, int ownTurn);
    static Routine deal(TeenPattiSocketManager &self, QString game);
    static Routine gameEnd(TeenPattiSocketManager &self, QString game);
    static Routine leaveAfter(TeenPattiSocketManager &self);
    static Routine hideMove(TeenPattiSocketManager &self, QString move);
    static Routine ownReveal(TeenPattiSocketManager &self, int serial);
    void revealSideShow(const TPGameResponseData &status);
    bool dealtIn(const QString &userId) const;
    QStringList cardsOf(int seat, const TPUserData &row) const;

    Services &m_services;
    const TeenPattiData m_choice;
    TableSession m_session;
    // The own seat's timer: the tick at 15 s of the turn, the leave at 29 s.
    ChaalSlider m_ownTimer;
    int m_ownTurn = 0;
    std::function<void(const QString &)> m_invite;
    TPGameResponseData m_status;
    QList<TPUserData> m_placement;
    QVariantList m_seatsView;
    QVariantMap m_showPanel;
    QString m_tableText, m_info, m_amount, m_handLabel, m_turn, m_winner;
    QStringList m_rules;
    QString m_sideShowId, m_sideShowFrom, m_lastMove, m_dealtGame, m_endedGame, m_clearedGame;
    QStringList m_ownCards;
    int m_ownShown = 0;  // how many of the own cards are face up
    int m_ownReveal = 0; // a new hand ends the running reveal
    // The two hands of a side show the player took part in, for this game.
    QMap<QString, QStringList> m_sideHands;
    QString m_showFrom, m_showTo, m_showcardid;
    // At a game's end, how many cards of each hand have turned.
    QMap<QString, int> m_endShown;
    bool m_gameover = false, m_winnerShown = false;
    // The latest move's label on its seat, for 2 s.
    QString m_moveKey, m_moveText, m_moveUser;
    teenpatti::Actions m_actions;
    int m_value = 0;
    int m_countdown = 0;
    bool m_dealing = false;
    bool m_sideShowOpened = false; // the question was put; a "slide-show" event allows the next
    bool m_seen = false, m_panelShown = false, m_waiting = false, m_reconnect = false, m_leaving = false;
};
