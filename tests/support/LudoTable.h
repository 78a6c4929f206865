#pragma once

#include "DevServer.h"
#include "LudoSession.h"
#include "Random.h"
#include "SocketRoomService.h"
#include "UiDriver.h"

#include <memory>

// A ludo table as the menu leaves it for the board: the client's room
// service connected and in the room, the match record filled. And a bare
// room peer, a player without a screen whose rolls and moves a test writes.
namespace ludotable {

struct Account
{
    QString id, token;
};

// A fresh account with a session of its own, through the operator's REST.
Account signUp(const DevServer &server, const QString &name, const QString &mobile);
// A form post with the account's session; the reply's JSON object.
QJsonObject post(const DevServer &server, const QString &path, const QList<QPair<QString, QString>> &fields);

// Connects the signed-in client's room service and creates (or joins) the room.
bool enterRoom(UiDriver &app, const QString &room, bool create, int max = 4);

struct Table
{
    ludo::ModeKind mode = ludo::ModeKind::Classic;
    ludo::GameType type = ludo::GameType::TwoPlayer;
    int payout = 50;
    int required = 2;
    QList<int> botValues{6, 5, 4, 3, 2, 1};
    QList<double> botDelays{0.3};
};
// Fills the record from the room as it stands and opens "GameScene".
bool openBoard(UiDriver &app, const Table &table);

class Peer
{
public:
    Peer(const DevServer &server, const Account &account, const QString &name);
    ludo::SocketRoomService &rooms() { return m_service; }
    bool waitConnected();
    bool join(const QString &room);
    void raise(int code, const ludo::wire::Content &content) { m_service.raise(code, content); }
    int actor() const { return m_service.room().actor; }

private:
    SystemClock m_clock;
    Random m_random{11};
    ludo::SocketRoomService m_service;
};

} // namespace ludotable
