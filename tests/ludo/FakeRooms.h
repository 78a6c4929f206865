/*
 * Links several RoomService clients without a network: a Room registers with its Hub when built
 * and hands it raise and leaveRoom, and the Hub later emits the matching signals on the other
 * rooms. The remaining requests do nothing, and a room reports itself connected and in a room even
 * after leaving.
 */
#pragma once

#include "Clock.h"
#include "Random.h"
#include "RoomService.h"

// Rooms in memory for the board's tests: every raise reaches the others in
// the order sent, each after a delay of its own on the shared clock.
namespace ludo::fake {

class Hub;

class Room final : public RoomService
{
    Q_OBJECT
public:
    Room(Hub &hub, int actor);

    void connectAs(const QString &, const QString &, const QString &, const QString &) override { }
    void disconnectAll() override { }
    void rejoin() override { }
    void setBackgroundTimeout(double) override { }
    void setNickname(const QString &) override { }
    void setPlayerId(const QString &) override { }
    void joinLobby() override { }
    void leaveLobby() override { }
    void createRoom(const RoomOptions &) override { }
    void joinRoom(const QString &) override { }
    void joinRandom(const QVariantMap &) override { }
    void leaveRoom() override;
    void closeAndHide() override { }
    void raise(int code, const wire::Content &content) override;
    bool isConnected() const override { return true; }
    bool inRoom() const override { return true; }
    const RoomState &room() const override { return m_state; }
    const QList<LobbyRoom> &lobby() const override { return m_lobby; }
    void chatConnect() override { }
    void chatSubscribe(const QStringList &) override { }
    void setChatStatus(int) override { }
    void sendPrivate(const QString &, const QString &) override { }

    int actor() const { return m_state.actor; }
    // Own raises in call order, noted before the hub sends them on; the sender gets no event back
    // for them.
    QList<std::pair<int, wire::Content>> sent;

private:
    friend class Hub;
    Hub &m_hub;
    RoomState m_state;
    QList<LobbyRoom> m_lobby;
    // Latest arrival time given out for this room, shared by all senders, so their events queue in
    // one order.
    qint64 m_lastArrival = 0;
};

class Hub
{
public:
    Hub(Clock &clock, quint32 seed, qint64 maxDelay) : m_clock(clock), m_random(seed), m_maxDelay(maxDelay) { }
    void add(Room *room) { m_rooms.append(room); }
    void send(Room &from, int code, const wire::Content &content);
    void left(Room &from);

private:
    void deliver(Room &to, std::function<void()> what);

    Clock &m_clock;
    // The same seed and the same order of sends give the same delays again.
    Random m_random;
    qint64 m_maxDelay;
    // Not owned; a room has to stay alive while it is listed here.
    QList<Room *> m_rooms;
};

} // namespace ludo::fake
