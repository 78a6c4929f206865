#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcSocket)

// The two protocol layers as text. On a WebSocket every text frame holds one
// Engine.IO packet: a type digit and its payload. A message packet ('4')
// carries one Socket.IO packet: a type digit, "/namespace," unless it is the
// default namespace, an optional acknowledgement id, then JSON.
namespace socketio {

enum class EngineType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// What the server's open packet tells: the connection's id and its heartbeat.
// A heartbeat longer than MaxHeartbeat makes the packet malformed: no server
// means it, and the watchdog could not be trusted with it.
constexpr qint64 MaxHeartbeat = 5 * 60 * 1000;
struct EngineOpen
{
    QString sid;
    qint64 pingInterval = 0;
    qint64 pingTimeout = 0;
};
std::optional<EngineOpen> parseOpen(QByteArrayView payload);

// A Socket.IO packet that passed the checks of its type: a connect reply is an
// object with a sid, a connect error has a message, an event is an array that
// starts with its name. Anything else is no packet at all. It is read from
// the UTF-8 bytes of its frame, once: an event's first argument is kept as
// the bytes that its handlers read.
struct Packet
{
    PacketType type = PacketType::Event;
    QString nsp;
    QString sid;          // of a connect reply
    QString errorMessage; // of a connect error
    QString eventName;
    // The first argument: a string as its text, anything else as its JSON.
    QByteArray first;
    // The JSON after the namespace and the acknowledgement id.
    QByteArray data;

    // The event's arguments, without its name, read again from data.
    QJsonArray eventArgs() const;
};
// Empty when the text is malformed; then reason says why, for the log.
std::optional<Packet> parsePacket(QByteArrayView text, QString &reason);

QString encodePacket(PacketType type, const QString &nsp, const QJsonValue &data = QJsonValue::Undefined);

} // namespace socketio
