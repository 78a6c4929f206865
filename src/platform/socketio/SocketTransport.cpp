#include "SocketManager.h"

#include "SocketPacket.h"

#include <QPointer>
#include <QWebSocket>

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
    m_socket = new QWebSocket();
    connect(m_socket, &QWebSocket::textMessageReceived, this,
        [this](const QString &frame) { fromSocket([&] { receive(frame); }); });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, [this] { fromSocket([&] { receiveBinary(); }); });
    // Errors can be raised inside a send; the drop waits for the event loop so
    // that no handler runs inside emitEvent(). The guarded pointer tells a late
    // report about an earlier socket apart from one about this socket.
    const auto later = [this, socket = QPointer<QWebSocket>(m_socket)] {
        const QString reason = socket->errorString();
        QMetaObject::invokeMethod(
            this,
            [this, socket, reason] {
                if (socket && socket == m_socket)
                    drop(reason.isEmpty() ? QStringLiteral("connection closed") : reason);
            },
            Qt::QueuedConnection);
    };
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, later);
    connect(m_socket, &QWebSocket::disconnected, this, later);
    m_timeoutTicket = m_clock.schedule(m_options.timeout, this, [this] {
        m_timeoutTicket = 0;
        drop(QStringLiteral("timeout"));
    });
    m_socket->open(m_url);
}

void SocketManager::receive(const QString &frame)
{
    const QStringView payload = frame.isEmpty() ? QStringView() : QStringView(frame).sliced(1);
    const char type = frame.isEmpty() ? '\0' : frame.front().toLatin1();
    if (type == char(EngineType::Open) && m_state == State::Connecting) {
        if (const std::optional<EngineOpen> open = parseOpen(payload))
            opened(*open);
        else
            drop(QStringLiteral("malformed open packet"));
    } else if (type == char(EngineType::Close)) {
        drop(QStringLiteral("closed by the server"));
    } else if (type == char(EngineType::Ping) && m_state == State::Open) {
        m_socket->sendTextMessage(u'3' + payload);
        armPingCheck();
    } else if (type == char(EngineType::Message) && m_state == State::Open) {
        message(payload.toString());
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
    m_attempts = 0;
    if (m_timeoutTicket)
        m_clock.cancel(std::exchange(m_timeoutTicket, 0));
    m_pingDeadline = open.pingInterval + open.pingTimeout;
    armPingCheck();
    for (const auto &[name, space] : m_namespaces) {
        if (space->wantsToJoin())
            space->join();
    }
}

void SocketManager::message(const QString &text)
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
    QWebSocket *socket = std::exchange(m_socket, nullptr);
    QObject::disconnect(socket, nullptr, this, nullptr);
    // A close frame only goes on an open WebSocket; Qt warns about any other.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    else
        socket->abort();
    // Deleting it inside its own signal would pull it from under its caller.
    if (m_inSocketSignal)
        socket->deleteLater();
    else
        delete socket;
}
