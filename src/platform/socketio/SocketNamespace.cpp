/*
 * Queues and sends the events of one namespace and hands incoming ones to their handlers. Two
 * flags steer it: m_joining says the namespace still wants its place, m_connected that the server
 * has granted it. Outgoing events pass through sendPacket(), which picks between sending, keeping
 * and dropping by these flags; incoming packets enter at receive(), which changes the flags before
 * it emits a signal, so handlers see the new state.
 */
#include "SocketNamespace.h"

#include "SocketManager.h"
#include "SocketPacket.h"

#include <QPointer>

#include <exception>
#include <utility>

using namespace socketio;

SocketNamespace::SocketNamespace(SocketManager &manager, const QString &name)
    : QObject(&manager), m_manager(manager), m_name(name)
{ }

void SocketNamespace::on(const QString &event, Handler handler)
{
    // An entry fills one of its two callables, and dispatch() tells the kinds apart by which one
    // is set.
    m_handlers[event].push_back({std::move(handler), {}});
}

void SocketNamespace::onText(const QString &event, TextHandler handler)
{
    m_handlers[event].push_back({{}, std::move(handler)});
}

void SocketNamespace::emitEvent(const QString &event)
{
    sendPacket(encodePacket(PacketType::Event, m_name, QJsonArray{event}));
}

void SocketNamespace::emitEvent(const QString &event, const QJsonValue &argument)
{
    sendPacket(encodePacket(PacketType::Event, m_name, QJsonArray{event, argument}));
}

void SocketNamespace::emitJson(const QString &event, const QString &json)
{
    QString packet = encodePacket(PacketType::Event, m_name, QJsonArray{event});
    // The JSON goes in before the closing bracket: 2/table,["seat"] with {"a":1} becomes
    // 2/table,["seat",{"a":1}]. Nothing parses it here, so the caller must pass one valid JSON
    // value.
    packet.insert(packet.size() - 1, QLatin1Char(',') + json);
    sendPacket(packet);
}

void SocketNamespace::sendPacket(const QString &packet)
{
    // A lost link clears m_connected but not m_joining, so events emitted during a reconnect are
    // kept for the next connect reply.
    if (m_connected)
        m_manager.send(packet);
    else if (m_joining && !m_manager.isClosed())
        m_unsent.append(packet);
    else
        qCDebug(lcSocket) << "event dropped: namespace" << m_name << "is not joined";
}

void SocketNamespace::disconnect()
{
    if (!m_joining)
        return;
    // Read now, because forget() clears the flag.
    const bool wasConnected = m_connected;
    // Also when the connect reply is still on its way, so that the server drops the seat it is about to give.
    if (m_manager.isOpen())
        m_manager.send(encodePacket(PacketType::Disconnect, m_name));
    forget();
    if (wasConnected) {
        // Queued, so the signal never fires inside this call; close() may come in between, hence
        // the check on delivery.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_manager.isClosed())
                    emit disconnected();
            },
            Qt::QueuedConnection);
    }
}

void SocketNamespace::join()
{
    m_manager.send(encodePacket(PacketType::Connect, m_name, m_auth.isEmpty() ? QJsonValue() : QJsonValue(m_auth)));
}

void SocketNamespace::receive(const Packet &packet)
{
    switch (packet.type) {
    case PacketType::Connect:
        // A repeated connect reply is ignored, so connected() fires once per join.
        if (m_connected)
            return;
        m_connected = true;
        m_sid = packet.sid;
        // Earlier emits go first, before anything the connect handler sends.
        for (const QString &unsent : std::exchange(m_unsent, {}))
            m_manager.send(unsent);
        emit connected(m_sid);
        return;
    case PacketType::ConnectError:
        qCInfo(lcSocket) << "namespace" << m_name << "refused";
        forget();
        emit connectError(packet.errorMessage);
        return;
    case PacketType::Disconnect:
        if (!m_connected)
            return;
        // Sent away by the server: asking again would only be refused again.
        forget();
        emit disconnected();
        return;
    case PacketType::Event:
        if (m_connected)
            dispatch(packet);
        return;
    default: return;
    }
}

void SocketNamespace::dispatch(const Packet &packet)
{
    const auto found = m_handlers.find(packet.eventName);
    if (found == m_handlers.end())
        return;
    // Copies: a handler may add handlers, close the manager or delete it.
    const std::vector<Entry> handlers = found->second;
    // Parsed for the first handler that wants the whole array and then shared; text handlers alone
    // never cause it.
    std::optional<QJsonArray> args;
    const QPointer<SocketNamespace> self(this);
    for (const Entry &entry : handlers) {
        if (!self || !m_connected)
            return;
        // A throwing handler is logged and the next one still runs; the exception must not travel
        // up into Qt's event loop.
        try {
            if (entry.text) {
                entry.text(packet.first);
                continue;
            }
            if (!args)
                args = packet.eventArgs();
            entry.handler(*args);
        } catch (const std::exception &error) {
            qCCritical(lcSocket) << "handler of" << packet.eventName << "failed:" << error.what();
        } catch (...) {
            qCCritical(lcSocket) << "handler of" << packet.eventName << "failed";
        }
    }
}

void SocketNamespace::lose()
{
    // Leaves m_joining and the unsent events alone, which is what lets the namespace join again.
    if (!m_connected)
        return;
    m_connected = false;
    emit disconnected();
}

void SocketNamespace::fail(const QString &message)
{
    // Skips namespaces that have left or were refused, as they wait for no connection.
    if (m_joining && !m_connected)
        emit connectError(message);
}

void SocketNamespace::forget()
{
    m_joining = false;
    m_connected = false;
    m_unsent.clear();
}
