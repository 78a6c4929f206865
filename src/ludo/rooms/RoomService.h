#pragma once

#include "RoomEvents.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ludo {

struct RoomPlayer
{
    int actor = 0;
    QString nickname;
    QString userId; // the signed-in operator id, checked by the room service
};

struct RoomState
{
    QString name;
    int max = 0;
    bool open = true;
    bool visible = true;
    QVariantMap props;
    int actor = 0;  // the own actor number
    int master = 0; // the master's actor number
    QList<RoomPlayer> players;
};

struct LobbyRoom
{
    QString name;
    int players = 0;
    int max = 0;
    bool open = true;
    QVariantMap props; // only the properties the creator listed
};

struct RoomOptions
{
    QString name; // empty: the service picks one
    int max = 4;
    QVariantMap props;
    QStringList listed;
};

// The room service the ludo screens play through. Notices arrive in order,
// from the event loop, never inside the call that caused them.
class RoomService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void connectAs(
        const QString &userId, const QString &username, const QString &token, const QString &version) = 0;
    virtual void disconnectAll() = 0;
    // Reconnects and takes the last room's seat back while it is held.
    virtual void rejoin() = 0;
    // How long a suspended app keeps its connection.
    virtual void setBackgroundTimeout(double seconds) = 0;
    virtual void setNickname(const QString &nickname) = 0;
    virtual void setPlayerId(const QString &userId) = 0;
    virtual void joinLobby() = 0;
    virtual void leaveLobby() = 0;
    virtual void createRoom(const RoomOptions &options) = 0;
    virtual void joinRoom(const QString &name) = 0;
    virtual void joinRandom(const QVariantMap &expected) = 0;
    virtual void leaveRoom() = 0;
    virtual void closeAndHide() = 0;
    virtual void raise(int code, const wire::Content &content) = 0;

    virtual bool isConnected() const = 0;
    virtual bool inRoom() const = 0;
    virtual const RoomState &room() const = 0;
    virtual const QList<LobbyRoom> &lobby() const = 0;
    bool isMaster() const { return inRoom() && room().actor == room().master; }
    QList<RoomPlayer> others() const;
    RoomPlayer player(int actor) const;

    // The chat service: private messages and status by user name.
    virtual void chatConnect() = 0;
    virtual void chatSubscribe(const QStringList &channels) = 0;
    virtual void setChatStatus(int status) = 0;
    virtual void sendPrivate(const QString &to, const QString &message) = 0;

signals:
    void connectedToMaster();
    void lobbyJoined();
    void lobbyLeft();
    void disconnected();
    void lobbyChanged();
    void randomJoinFailed();
    void createFailed(const QString &message);
    void joinFailed(const QString &message);
    void roomCreated();
    void roomJoined();
    void playerEntered(const ludo::RoomPlayer &player);
    void playerLeft(const ludo::RoomPlayer &player);
    void masterChanged(int actor);
    void roomLeft();
    void roomPropertiesChanged();
    void eventReceived(int code, const ludo::wire::Content &content, int sender);
    void chatConnected();
    void chatSubscribed(const QStringList &channels);
    void privateMessage(const QString &from, const QString &message);
    void statusUpdate(const QString &user, int status);
};

} // namespace ludo

Q_DECLARE_METATYPE(ludo::RoomPlayer)
Q_DECLARE_METATYPE(ludo::wire::Content)
