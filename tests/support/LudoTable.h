#pragma once

#include "DevServer.h"
#include "LudoSession.h"
#include "Match.h"
#include "Random.h"
#include "SocketRoomService.h"
#include "UiDriver.h"

#include <functional>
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

// A peer's own board: its rules follow what the peer hears, in the relay's
// order, and the turns it plays, as another device's board would, so that a
// test can hold the app's board against it. Each scripted turn goes out a
// second after the board hands the peer the turn, as a player's would.
class PeerBoard
{
public:
    // The seats as the app holds them: every device shares that order.
    PeerBoard(Peer &peer, const ludo::Match &seating);
    const ludo::Match &match() const { return m_match; }
    // The dice of the peer's next turns. A roll moves the pawn the turn
    // leaves no choice for, or the first legal one; the turn is passed when
    // a roll earns no further one or the values run out.
    void script(const QList<QList<int>> &turns);
    qsizetype turnsLeft() const { return m_turns.size(); }
    // Rolls, moves and passes of that actor that these rules refused.
    int refused(int actor) const { return int(m_refused.count(actor)); }
    // Told as each scripted turn has gone out, with its number from 0.
    std::function<void(int turn)> played;

private:
    void hear(int code, const ludo::wire::Content &content, int sender);
    void playSoon();
    void playTurn(const QList<int> &values);

    Peer &m_peer;
    ludo::Match m_match;
    QList<QList<int>> m_turns;
    QList<int> m_refused;
    int m_played = 0;
    bool m_due = false;
    QObject m_context;
};

} // namespace ludotable
