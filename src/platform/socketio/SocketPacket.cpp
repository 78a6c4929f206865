#include "SocketPacket.h"
#include "SocketStrings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Q_LOGGING_CATEGORY(lcSocket, "cardroom.socket")

namespace socketio {
namespace {

// Reads any JSON value, scalars included, which QJsonDocument alone refuses.
std::optional<QJsonValue> readJson(QStringView text)
{
    QJsonParseError error{};
    QByteArray wrapped;
    wrapped.reserve(text.size() * 3 + 2);
    wrapped.append('[').append(text.toUtf8()).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

bool fitsType(const Packet &packet)
{
    switch (packet.type) {
    case PacketType::Connect: return packet.data.isObject() && packet.data.toObject().value(u"sid").isString();
    case PacketType::Disconnect: return true;
    case PacketType::Event: return !packet.eventName().isEmpty();
    case PacketType::Ack: return packet.data.isArray();
    case PacketType::ConnectError: return packet.data.isObject() || packet.data.isString();
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck: break;
    }
    return false;
}

} // namespace

std::optional<EngineOpen> parseOpen(QStringView payload)
{
    const std::optional<QJsonValue> value = readJson(payload);
    if (!value || !value->isObject())
        return std::nullopt;
    const QJsonObject object = value->toObject();
    EngineOpen open{object.value(u"sid").toString(), qint64(object.value(u"pingInterval").toDouble()),
        qint64(object.value(u"pingTimeout").toDouble())};
    if (open.sid.isEmpty() || open.pingInterval <= 0 || open.pingTimeout <= 0)
        return std::nullopt;
    return open;
}

QString Packet::eventName() const
{
    if (strings)
        return strings->value(0);
    const QJsonArray array = data.toArray();
    return array.isEmpty() ? QString() : array.first().toString();
}

QJsonArray Packet::eventArgs() const
{
    QJsonArray args = strings ? QJsonArray::fromStringList(*strings) : data.toArray();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

QString Packet::errorMessage() const
{
    return data.isString() ? data.toString() : data.toObject().value(u"message").toString();
}

std::optional<Packet> parsePacket(QStringView text, QString &reason)
{
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'6') {
        reason = QStringLiteral("unknown packet type");
        return std::nullopt;
    }
    Packet packet;
    packet.type = PacketType(text.front().unicode() - u'0');
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        reason = QStringLiteral("binary packets are not supported");
        return std::nullopt;
    }
    qsizetype at = 1;
    packet.nsp = QStringLiteral("/");
    if (at < text.size() && text[at] == u'/') {
        const qsizetype comma = text.indexOf(u',', at);
        const qsizetype end = comma < 0 ? text.size() : comma;
        packet.nsp = text.sliced(at, end - at).toString();
        at = comma < 0 ? end : comma + 1;
    }
    // The acknowledgement id; this client asks for none and answers none.
    while (at < text.size() && text[at].isDigit())
        ++at;
    if (at < text.size()) {
        packet.strings = packet.type == PacketType::Event ? readStringArray(text.sliced(at)) : std::nullopt;
        const std::optional<QJsonValue> data = packet.strings ? QJsonValue() : readJson(text.sliced(at));
        if (!data) {
            reason = QStringLiteral("malformed JSON");
            return std::nullopt;
        }
        packet.data = *data;
    }
    if (!fitsType(packet)) {
        reason = QStringLiteral("payload does not fit packet type %1").arg(int(packet.type));
        return std::nullopt;
    }
    return packet;
}

QString encodePacket(PacketType type, const QString &nsp, const QJsonValue &data)
{
    QString text = QString::number(int(type));
    if (nsp != u"/")
        text += nsp + u',';
    if (data.isObject())
        text += QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact));
    else if (data.isArray())
        text += QString::fromUtf8(QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact));
    return text;
}

} // namespace socketio
