#include "SocketManager.h"

#include "SocketPacket.h"

#include "WebSocketLink.h"
#include <QPointer>

#include <utility>

// The WebSocket side of SocketManager: one attempt, the Engine.IO frames and
// the heartbeat. The lifecycle and the namespaces are in SocketManager.cpp.
using namespace socketio;

template <typename Body> void SocketManager::fromSocket(Body body)
{
    // The socket may not be deleted inside its own signal; see releaseSocket().
    const QPointer<SocketManager> self(this);
    const bool outer = !m_inSocketSignal;
    m_inSocketSignal = true;
    body();
    if (self && outer)
        m_inSocketSignal = false;
}

void SocketManager::attempt()
{
    if (m_state != State::Connecting)
        return;
    m_socket = new WebSocketLink();
    m_pong = 0;
    connect(m_socket, &WebSocketLink::textReceived, this,
        [this](const QByteArray &frame) { fromSocket([&] { receive(frame); }); });
    connect(m_socket, &WebSocketLink::binaryReceived, this, [this] { fromSocket([&] { receiveBinary(); }); });
    // The link reports a loss from the event loop, never inside a send. The
    // guarded pointer tells a late report about an earlier link apart.
    connect(m_socket, &WebSocketLink::lost, this,
        [this, socket = QPointer<WebSocketLink>(m_socket)](const QString &reason) {
            if (socket && socket == m_socket)
                drop(reason.isEmpty() ? QStringLiteral("connection closed") : reason);
        });
    m_timeoutTicket = m_clock.schedule(m_options.timeout, this, [this] {
        m_timeoutTicket = 0;
        drop(QStringLiteral("timeout"));
    });
    m_socket->open(m_url);
}

void SocketManager::receive(const QByteArray &frame)
{
    const QByteArrayView payload = frame.isEmpty() ? QByteArrayView() : QByteArrayView(frame).sliced(1);
    const char type = frame.isEmpty() ? '\0' : frame.front();
    if (type == char(EngineType::Open) && m_state == State::Connecting) {
        if (const std::optional<EngineOpen> open = parseOpen(payload))
            opened(*open);
        else
            drop(QStringLiteral("malformed open packet"));
    } else if (type == char(EngineType::Close)) {
        drop(QStringLiteral("closed by the server"));
    } else if (type == char(EngineType::Ping) && m_state == State::Open) {
        // A server that pings without reading gets one pong at a time.
        if (m_socket->sent(m_pong))
            m_pong = m_socket->sendText('3' + payload.toByteArray());
        armPingCheck();
    } else if (type == char(EngineType::Message) && m_state == State::Open) {
        message(payload);
    } else if (type != char(EngineType::Noop)) {
        qCWarning(lcSocket) << "frame skipped: not expected here, length" << frame.size();
    }
}

void SocketManager::receiveBinary()
{
    qCWarning(lcSocket) << "binary frame skipped: binary events are not spoken";
}

void SocketManager::opened(const EngineOpen &open)
{
    qCInfo(lcSocket) << "connected to" << m_url.host();
    m_state = State::Open;
    m_openedAt = m_clock.now();
    if (m_timeoutTicket)
        m_clock.cancel(std::exchange(m_timeoutTicket, 0));
    m_pingDeadline = open.pingInterval + open.pingTimeout;
    armPingCheck();
    for (const auto &[name, space] : m_namespaces) {
        if (space->wantsToJoin())
            space->join();
    }
}

void SocketManager::message(QByteArrayView text)
{
    QString reason;
    const std::optional<Packet> packet = parsePacket(text, reason);
    if (!packet) {
        qCWarning(lcSocket) << "message skipped:" << reason << "length" << text.size();
        return;
    }
    const auto found = m_namespaces.find(packet->nsp);
    if (found == m_namespaces.end() || !found->second->wantsToJoin()) {
        qCDebug(lcSocket) << "packet for a namespace that is not joined";
        return;
    }
    found->second->receive(*packet);
}

void SocketManager::armPingCheck()
{
    if (m_pingTicket)
        m_clock.cancel(m_pingTicket);
    m_pingTicket = m_clock.schedule(m_pingDeadline, this, [this] {
        m_pingTicket = 0;
        drop(QStringLiteral("no ping from the server"));
    });
}

void SocketManager::releaseSocket()
{
    if (!m_socket)
        return;
    WebSocketLink *socket = std::exchange(m_socket, nullptr);
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->close();
    // Deleting it inside its own signal would pull it from under its caller.
    if (m_inSocketSignal)
        socket->deleteLater();
    else
        delete socket;
}
