#pragma once

#include "ChaalSlider.h"
#include "FetchLimit.h"
#include "GameManager.h"
#include "HandTable.h"
#include "Routine.h"
#include "RummyRecords.h"
#include "RummyVariant.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"
#include "socketio/SocketManager.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

// The rummy table: it takes the seat, relays the hand's moves, follows every
// "trigger" with a status call and redraws the seats, the turn, the open card
// and, at the game's end, the result panel; then it resets and asks for the
// next game. What differs between tables is in its RummyVariant.
class CachetaConnection : public Scene, public HandTable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(GameManager *hand READ hand CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int seatCount READ seatCount CONSTANT)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY seatsChanged)
    Q_PROPERTY(QString info READ info NOTIFY tableChanged)
    // "Game_ID: " and the game of the last status; empty before the first.
    Q_PROPERTY(QString gameidtext READ gameidtext NOTIFY tableChanged)
    Q_PROPERTY(QString openCard READ openCard NOTIFY tableChanged)
    Q_PROPERTY(QString joinText READ joinText NOTIFY tableChanged)
    Q_PROPERTY(bool countdownShown READ countdownShown NOTIFY tableChanged)
    Q_PROPERTY(QString connectiontext READ connectiontext NOTIFY tableChanged)
    Q_PROPERTY(bool dropShown READ dropShown NOTIFY tableChanged)
    Q_PROPERTY(bool declareBackShown READ declareBackShown NOTIFY tableChanged)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY resultChanged)
    Q_PROPERTY(QVariantList resultRows READ resultRows NOTIFY resultChanged)
    Q_PROPERTY(QString resultJoker READ resultJoker NOTIFY resultChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY resultChanged)
    // The series is over: the final text stands with Leave instead of a countdown.
    Q_PROPERTY(bool finalShown READ finalShown NOTIFY resultChanged)
    Q_PROPERTY(bool pointsShown READ pointsShown CONSTANT)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY audioChanged)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY audioChanged)
    Q_PROPERTY(bool inviteShown READ inviteShown CONSTANT)
    Q_PROPERTY(bool musicToggle READ musicToggle CONSTANT)
    // When the next round of a tournament starts.
    Q_PROPERTY(QString roundText READ roundText NOTIFY resultChanged)
public:
    static constexpr int Seats = 6;

    CachetaConnection(Services &services, const RummyScriptable &choice, RummyVariant variant, bool sixSeats,
        QObject *parent = nullptr);
    ~CachetaConnection() override;

    void enter() override;

    GameManager *hand() { return m_hand.get(); }
    QString title() const { return m_variant.title; }
    int seatCount() const { return m_seatCount; }
    QVariantList seats() const { return m_seats; }
    QString info() const { return m_info; }
    QString gameidtext() const { return m_gameidtext; }
    QString openCard() const { return m_openCard; }
    QString joinText() const { return m_joinText; }
    bool countdownShown() const { return m_countdownShown; }
    QString connectiontext() const { return m_connectiontext; }
    bool dropShown() const { return m_dropShown; }
    bool declareBackShown() const { return m_declareBackShown; }
    bool resultShown() const { return m_resultShown; }
    QVariantList resultRows() const { return m_resultRows; }
    QString resultJoker() const { return m_resultJoker; }
    QString countdownText() const { return m_countdownText; }
    bool finalShown() const { return m_finalShown; }
    bool pointsShown() const { return m_variant.pointsPanel; }
    bool musicToggle() const { return m_variant.musicToggle; }
    QString roundText() const { return m_roundText; }
    const CachetaGameData &lastStatus() const { return m_last; }
    QString gameID() const { return m_gameID; }
    QString tableId() const;
    int chaaltimer() const { return m_chaaltimer; }

    // HandTable
    void askCard() override;
    void askPileCard() override;
    void dropCard(const QString &id) override;
    void declare(bool correct) override;
    bool declareReported() const override { return m_last.declare; }
    QString pileTop() const override { return m_openCard; }
    void toast(const QString &message) override;

    bool musicMuted() const { return m_services.sound.musicMuted(); }
    bool soundMuted() const { return m_services.sound.soundMuted(); }
    Q_INVOKABLE void ToggleMusic(bool muted) { m_services.sound.ToggleMusic(muted); }
    Q_INVOKABLE void changesound(bool muted) { m_services.sound.ToggleSound(muted); }
    Q_INVOKABLE void leave();
    // The points of every finished deal, or a toast before the first.
    Q_INVOKABLE void showpoints();
    // A private table invites friends with its code.
    void setInvite(std::function<void()> invite) { m_invite = std::move(invite); }
    bool inviteShown() const { return bool(m_invite); }
    Q_INVOKABLE void invite()
    {
        if (m_invite)
            m_invite();
    }
    Q_INVOKABLE void API_CALL_pack_game();
    Q_INVOKABLE void API_CALL_declareBack();

    // The event handlers, public so that tests can feed a table by hand.
    void onConnected();
    void onGetTable(const QByteArray &text);
    void onMyCard(const QByteArray &text);
    void onGetCard(const QByteArray &text, bool fromPile);
    void onDropCard(const QByteArray &text);
    void onTrigger(const QString &text);
    void onStartGame(const QByteArray &text);
    void onTimer(const QString &text);
    // Seconds to the round's start, "Round will start in …".
    void OnTurnamentTimer(const QString &text);
    // A status fetched over the given link (the current one when negative).
    void onStatus(const QByteArray &body, int link = -1);
    // The link went; an answer to a drop on its way may never come.
    void onLinkLost();

signals:
    void seatsChanged();
    void tableChanged();
    void resultChanged();
    void audioChanged();
    // A face-down card's flight, between "deck", "pile" and "seatN".
    void flight(const QString &from, const QString &to);

private:
    struct Seat
    {
        ChaalSlider timer;
        QString name, balance, picture;
        bool occupied = false, dropped = false, out = true;
    };

    void connectSocket();
    void emitEvent(const QString &event, const QString &payload);
    basicID basic() const;
    TabbleData seatOnly() const;
    QString packed() const;
    bool drawSeats();
    void ownSeat();
    void publishSeats();
    void buildResult();
    void resetTable();
    void updateTimers();
    void settleLostDrop(const CachetaGameData &status, int link);

    static Routine requestStatus(CachetaConnection &self);
    static Routine grantTurn(CachetaConnection &self, int generation);
    static Routine leaveAfter(CachetaConnection &self, int ms);
    static Routine countdown(CachetaConnection &self, int generation);
    static Routine returnAfterDeal(CachetaConnection &self, int generation);

    Services &m_services;
    const RummyScriptable m_choice;
    const RummyVariant m_variant;
    const int m_seatCount;
    std::unique_ptr<GameManager> m_hand;
    std::unique_ptr<SocketManager> m_manager;
    std::array<Seat, Seats> m_seat;
    std::function<void()> m_invite;
    QString m_leavePayload;
    SocketResponse m_socketResponse;
    bool m_haveTable = false;
    FetchLimit m_fetches;
    CachetaGameData m_last;
    QVariantList m_seats;
    QString m_gameID, m_info, m_gameidtext, m_openCard, m_joinText, m_connectiontext;
    QString m_currentchaalid;
    QStringList m_cardNames, m_cardsdropped;
    QVariantList m_resultRows;
    QString m_resultJoker, m_countdownText;
    QString m_tournamentId, m_roundText;
    int m_chaaltimer = 0;
    int m_countdownTime = 5;
    int m_generation = 0; // grows with every reset
    bool m_countdownShown = true;
    bool m_dropShown = true;
    bool m_declareBackShown = false;
    bool m_resultShown = false;
    bool m_finalShown = false;
    bool m_gamestarted = false;
    bool m_isgamestarted = false;
    bool m_iamagameuser = false;
    bool m_drawcards = false;
    bool m_declared = false;
    bool m_done = false;
    bool m_leaving = false;
    // Links made so far, and the one that went while a drop awaited its
    // answer (0: none did); copies of the dropped card on the pile when it
    // was sent.
    int m_link = 0;
    int m_dropLostOn = 0;
    int m_dropPileCopies = 0;
};
