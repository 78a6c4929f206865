#pragma once

#include "Clock.h"
#include "Form.h"
#include "LudoMatch.h"
#include "RoomService.h"
#include "Routine.h"

#include <QObject>
#include <QVariantList>

struct Services;
class Configuration;

namespace ludo {

// The client's side of matchmaking: the sign-in to the room service, random
// and private rooms, the other players' data, the bots that fill a random
// room and the start of the board on every device. It lives in the session,
// so a room survives the change from the menu to the board. The matching
// screen draws what it shows.
class RoomServiceManager final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool matching READ matching NOTIFY matchingChanged)
    Q_PROPERTY(QString roomCode READ roomCode NOTIFY matchingChanged)
    Q_PROPERTY(bool privateRoom READ privateRoom NOTIFY matchingChanged)
    Q_PROPERTY(bool creator READ creator NOTIFY matchingChanged)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY matchingChanged)
    Q_PROPERTY(bool cancelShown READ cancelShown NOTIFY matchingChanged)
    Q_PROPERTY(bool cancelPressed READ cancelPressed NOTIFY matchingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY matchingChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY matchingChanged)
public:
    RoomServiceManager(Services &services, RoomService &rooms, LudoMatch &match, QObject *parent = nullptr);
    ~RoomServiceManager() override;

    // The form of the operator's room calls (join by code, leave): the stored
    // user id, the room code and the stored token.
    static Form roomCall(const Configuration &config, const QString &roomCode);

    bool ready() const { return m_inMaster && m_inLobby; }
    bool signedIn() const { return m_signedIn; }
    // The stored wallet in whole coins, rounded down; unreadable counts as 0.
    int wallet() const;

    // Signs in with the stored id, name and token; once connected and in the
    // lobby, `ready` turns true.
    void Login();
    // Logout or switch user: the connection goes and the next sign-in starts afresh.
    void DisconnecteFromService();

    // Matchmaking with the match record's choices.
    void JoinRoomAndStartGame();
    void CreatePrivateRoom(const QString &roomName);
    // Joins the listed private room of that name when the balance covers its
    // amount; false when the room is not listed.
    enum class Entry { NotListed, TooPoor, Joining };
    Entry JoinPrivateRoom(const QString &roomName);
    void leaveRoom() { m_rooms.leaveRoom(); }

    // The matching screen.
    bool matching() const { return m_matching; }
    QString roomCode() const { return m_roomCode; }
    bool privateRoom() const { return m_match.type == GameType::Private; }
    bool creator() const { return privateRoom() && !m_match.joinedById; }
    bool startEnabled() const { return m_startEnabled; }
    bool cancelShown() const { return m_cancelShown; }
    bool cancelPressed() const { return m_cancelPressed; }
    bool failed() const { return m_failed; }
    QVariantList seats() const;
    void MatchPlayer();
    Q_INVOKABLE void StartGamePrivate();
    Q_INVOKABLE void cancelMatching();
    Q_INVOKABLE void closeFailure();
    Q_INVOKABLE QString shareText() const;

    // Bot filling and the start; public for the matching screen's counting.
    void PlayerJoined(int slot, const QString &id);
    void PlayerDisconnected(int slot);
    void WaitForNewPlayer();
    void StartGame();

signals:
    void readyChanged();
    void matchingChanged();
    void lost(); // the connection went and no room can be rejoined
    void left(); // this device left its room

private:
    void bindRooms();
    void onConnected();
    void onDisconnected();
    void onRoomCreated();
    void onRoomJoined();
    void onPlayerEntered(const RoomPlayer &player);
    void onPlayerLeft(const RoomPlayer &player);
    void onMasterChanged(int actor);
    void onRoomLeft();
    void onEvent(int code, const wire::Content &content, int sender);
    void whenReady(std::function<void()> step);
    void StartGameWithBots();
    void LoadBots();
    void AddBots();
    void botArrives(int slot, const QString &name);
    void startGameScene();
    void LoadGameScene();
    void cancelScheduled();
    void setRoomCode(const QString &code);
    void showFailure();
    QString botAvatar();
    QString defaultAvatar() const;
    void post(const QString &path, const QString &roomCode);
    static Routine fetchOpponent(RoomServiceManager &self, int slot, int actor, QString userId);
    static Routine postLogged(RoomServiceManager &self, QString path, QString roomCode);
    static Routine startPrivate(RoomServiceManager &self);

    Services &m_services;
    RoomService &m_rooms;
    LudoMatch &m_match;
    bool m_signedIn = false;
    bool m_inMaster = false;
    bool m_inLobby = false;
    bool m_creating = false; // this device asked for the room it is entering
    bool m_matching = false;
    bool m_startEnabled = false;
    bool m_cancelShown = false;
    bool m_cancelPressed = false;
    bool m_failed = false;
    QString m_roomCode;
    QList<bool> m_seatShown = QList<bool>(3, false);
    Clock::Ticket m_botStart = 0;
    QList<Clock::Ticket> m_scheduled; // bots and starts; leaving cancels them all
    QList<std::function<void()>> m_waiting;
};

} // namespace ludo
