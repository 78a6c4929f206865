/*
 * Declares the socket-backed room service and the state its two source files share. Calls go out
 * through send(), and answers come back through the handlers of bind(), which keep the cached
 * room, lobby and flags current. The getters return that cache without asking the relay.
 */
#pragma once

#include "RoomService.h"

#include "Clock.h"

#include <QJsonObject>
#include <QUrl>

#include <memory>

class Random;
class SocketManager;
class SocketNamespace;

namespace ludo {

// The room service over the socket server's "/ludo_rooms" namespace.
class SocketRoomService final : public RoomService
{
    Q_OBJECT
public:
    SocketRoomService(const QUrl &base, Clock &clock, Random &random, QObject *parent = nullptr);
    // Defined in the source file because SocketManager is only forward declared here, and
    // unique_ptr needs the full type to delete it.
    ~SocketRoomService() override;

    void connectAs(
        const QString &userId, const QString &username, const QString &token, const QString &version) override;
    void disconnectAll() override;
    void rejoin() override;
    // Seconds become milliseconds, so 0.5 gives 500; a timer already running keeps its old length.
    void setBackgroundTimeout(double seconds) override { m_backgroundMs = qint64(seconds * 1000); }
    void setNickname(const QString &nickname) override;
    void setPlayerId(const QString &userId) override;
    void joinLobby() override;
    void leaveLobby() override;
    void createRoom(const RoomOptions &options) override;
    void joinRoom(const QString &name) override;
    void joinRandom(const QVariantMap &expected) override;
    void leaveRoom() override;
    void closeAndHide() override;
    void raise(int code, const wire::Content &content) override;

    bool isConnected() const override { return m_connected; }
    bool inRoom() const override { return m_inRoom; }
    const RoomState &room() const override { return m_room; }
    const QList<LobbyRoom> &lobby() const override { return m_lobby; }

    void chatConnect() override;
    void chatSubscribe(const QStringList &channels) override;
    void setChatStatus(int status) override;
    void sendPrivate(const QString &to, const QString &message) override;

    // The app was suspended or came back.
    void suspended();
    void resumed();

private:
    void open();
    void bind();
    void send(const QString &event, const QJsonObject &argument = {});
    void onReady();
    void onJoined(const QJsonObject &state);
    void onEvent(const QJsonObject &event);
    void onLeft();

    QUrl m_base;
    Clock &m_clock;
    Random &m_random;
    std::unique_ptr<SocketManager> m_manager;
    // Belongs to the current m_manager, so it is replaced or cleared along with it.
    SocketNamespace *m_space = nullptr;
    QJsonObject m_auth;
    QString m_nickname;
    bool m_connected = false;
    // Stays true while the link is down, which is how onReady() knows there is a seat to reclaim.
    bool m_inRoom = false;
    bool m_rejoining = false;
    // May still hold the last room while m_inRoom is false, after a long suspension.
    RoomState m_room;
    QList<LobbyRoom> m_lobby;
    int m_lastSeq = 0;
    qint64 m_backgroundMs = 300000;
    Clock::Ticket m_backgroundTicket = 0;
    // Set only when the background timer closed a link, and used up by the next resumed().
    bool m_wentAway = false;
};

} // namespace ludo
