#pragma once

#include "Clock.h"
#include "Random.h"
#include "SocketNamespace.h"

#include <QObject>
#include <QUrl>

#include <map>

class WebSocketLink;
namespace socketio {
struct EngineOpen;
}

// Socket.IO client
// ================
// The game screens follow server-run games over Socket.IO (protocol 5 on
// Engine.IO 4, as a socket.io 4 server speaks it). Debian ships no client for
// C++, so this is a small one over our own WebSocket link, WebSocket
// transport only. Frames are read as the UTF-8 bytes that arrived.
//
// A SocketManager is one connection to one server base: "http://host:port"
// becomes ws://host:port/socket.io/?EIO=4&transport=websocket, "https://"
// becomes wss:// with the usual certificate checks. socket("/table") gives the
// namespace on which a screen binds and emits events; one connection carries
// every namespace of the manager.
//
//   auto *table = manager.socket(QStringLiteral("/table"));
//   connect(table, &SocketNamespace::connected, this, [=] { table->emitEvent(QStringLiteral("get-table"), seat); });
//   table->onText(QStringLiteral("trigger"), [this](const QByteArray &text) { refresh(text); });
//   manager.open();
//
// Lifecycle. Opening is asynchronous and every handler runs from the event
// loop, never inside open(), emitEvent() or disconnect(). A lost connection
// (socket error, server close, no ping for pingInterval + pingTimeout) emits
// disconnected() on each connected namespace, then the manager reconnects
// after a back-off of 1 s doubling to 5 s, each spread by ±50 %, for as long
// as it takes. A link lost within 5 s of its open counts as one more failed
// attempt, so a server that opens and drops at once is tried no more often
// than one that refuses; a link that lived longer starts the back-off again
// from 1 s. Every namespace still joined connects again and emits
// connected() again, so that screens ask for their state again. An attempt
// fails when the socket does, or when the server's open packet has not come
// within 20 s; it emits connectError() on each namespace waiting to connect.
// A namespace that the server refuses emits connectError() with the server's
// message and is not asked for again; the others go on.
//
// close() is final and silent: no handler of the manager runs after it, not
// even for frames already on their way. A handler may close or delete the
// manager from inside a callback.
//
// Not spoken: HTTP long-polling, binary events and acknowledgements. Frames
// that are not the protocol are logged under "cardroom.socket" without their
// contents and skipped; the connection stays.
struct SocketOptions
{
    bool autoConnect = true; // socket() opens the manager
    bool reconnection = true;
    int reconnectionAttempts = -1; // below zero: no limit
    qint64 reconnectionDelay = 1000;
    qint64 reconnectionDelayMax = 5000;
    double randomizationFactor = 0.5;
    qint64 timeout = 20000; // for the server's open packet
};

class SocketManager final : public QObject
{
    Q_OBJECT
public:
    SocketManager(
        const QUrl &base, Clock &clock, Random &random, SocketOptions options = {}, QObject *parent = nullptr);
    ~SocketManager() override;

    // The same object for the same name; "" is the default namespace "/".
    SocketNamespace *socket(const QString &name);
    void open();
    void close();

    bool isOpen() const { return m_state == State::Open; }
    bool isClosed() const { return m_state == State::Closed; }
    QUrl url() const { return m_url; }

private:
    friend class SocketNamespace;
    enum class State { Idle, Connecting, Open, Waiting, Closed };

    void send(const QString &packet);
    void attempt();
    void receive(const QByteArray &frame);
    void receiveBinary();
    void opened(const socketio::EngineOpen &open);
    void message(QByteArrayView text);
    void drop(const QString &reason);
    void retry();
    qint64 nextDelay();
    void armPingCheck();
    void releaseSocket();
    void cancelTimers();
    template <typename Body> void fromSocket(Body body);

    Clock &m_clock;
    Random &m_random;
    SocketOptions m_options;
    QUrl m_url;
    State m_state = State::Idle;
    WebSocketLink *m_socket = nullptr;
    bool m_inSocketSignal = false;
    int m_attempts = 0;
    qint64 m_openedAt = 0;
    qint64 m_pingDeadline = 0;
    qint64 m_pong = 0; // where the last pong ends in the link's output
    Clock::Ticket m_retryTicket = 0;
    Clock::Ticket m_timeoutTicket = 0;
    Clock::Ticket m_pingTicket = 0;
    std::map<QString, SocketNamespace *> m_namespaces;
};
