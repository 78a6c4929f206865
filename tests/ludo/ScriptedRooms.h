#pragma once

#include "RoomService.h"

// A room service whose state a test sets and whose notices it sends by hand;
// it records what the client asked for.
class ScriptedRooms final : public ludo::RoomService
{
    Q_OBJECT
public:
    void connectAs(const QString &, const QString &, const QString &, const QString &) override
    {
        asked << QStringLiteral("connect");
    }
    void disconnectAll() override { asked << QStringLiteral("disconnect"); }
    void rejoin() override { asked << QStringLiteral("rejoin"); }
    void setBackgroundTimeout(double) override { }
    void setNickname(const QString &) override { }
    void setPlayerId(const QString &) override { }
    void joinLobby() override { asked << QStringLiteral("lobby"); }
    void leaveLobby() override { }
    void createRoom(const ludo::RoomOptions &options) override
    {
        created = options;
        asked << QStringLiteral("create");
    }
    void joinRoom(const QString &name) override { asked << QStringLiteral("join ") + name; }
    void joinRandom(const QVariantMap &expected) override
    {
        asked << QStringLiteral("random ") + expected.value(QStringLiteral("m")).toString();
    }
    void leaveRoom() override { asked << QStringLiteral("leave"); }
    void closeAndHide() override { asked << QStringLiteral("close"); }
    void raise(int code, const ludo::wire::Content &) override { raised << code; }
    bool isConnected() const override { return true; }
    bool inRoom() const override { return !state.name.isEmpty(); }
    const ludo::RoomState &room() const override { return state; }
    const QList<ludo::LobbyRoom> &lobby() const override { return rooms; }
    void chatConnect() override { }
    void chatSubscribe(const QStringList &) override { }
    void setChatStatus(int) override { }
    void sendPrivate(const QString &, const QString &) override { }

    // Enters a room of these players, the first one master; `self` is this device's actor.
    void enter(const QString &name, int self, const QList<int> &actors, const QVariantMap &props = {})
    {
        state = {};
        state.name = name;
        state.actor = self;
        state.master = actors.first();
        state.props = props;
        for (int actor : actors)
            state.players.append({actor, QStringLiteral("p%1").arg(actor), QString::number(100 + actor)});
        emit roomJoined();
    }
    // Makes the room this device asked for and enters it alone, as the service does.
    void make(const QString &name, int self, const QVariantMap &props)
    {
        state = {};
        state.name = name;
        emit roomCreated();
        enter(name, self, {self}, props);
    }
    void leave()
    {
        state = {};
        emit roomLeft();
    }

    ludo::RoomState state;
    QList<ludo::LobbyRoom> rooms;
    ludo::RoomOptions created;
    QStringList asked;
    QList<int> raised;
};
