/*
 * Turns frame text into checked packets and packets back into text. parsePacket() peels off the
 * type digit, the namespace and the acknowledgement id in that order, keeps the rest as data, and
 * lets the packet's type decide which JSON shape is accepted. An event's name and first argument
 * are taken out at once, while eventArgs() parses the kept data again on request.
 */
#include "SocketPacket.h"

#include "Json.h"

#include <QJsonDocument>
#include <QJsonObject>

Q_LOGGING_CATEGORY(lcSocket, "cardroom.socket")

namespace socketio {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An event: its name and first argument straight from the bytes; the rest
// of its arguments are left for the handlers that want them all.
bool readEvent(Packet &packet)
{
    // Counts the items seen, so an empty array is told from a named event: it leaves the index at
    // 0 and is refused.
    int index = 0;
    bool named = true;
    const bool array = json::readArray(packet.data, [&](json::Value &item) {
        if (index == 0) {
            named = item.kind() == json::Value::Kind::String;
            packet.eventName = item.text();
            named = named && !packet.eventName.isEmpty();
        } else if (index == 1) {
            packet.first = item.bytes();
        }
        ++index;
    });
    return array && index > 0 && named;
}

bool readObjectOrText(Packet &packet)
{
    const std::optional<QJsonValue> value = json::readAny(packet.data);
    if (!value)
        return false;
    if (packet.type == PacketType::Connect) {
        packet.sid = value->toObject().value(u"sid").toString();
        return value->isObject() && value->toObject().value(u"sid").isString();
    }
    // The server may send the error as a plain string or as an object: {"message":"full"} yields
    // "full". An object without a message still passes, with an empty text.
    packet.errorMessage = value->isString() ? value->toString() : value->toObject().value(u"message").toString();
    return value->isObject() || value->isString();
}

} // namespace

std::optional<EngineOpen> parseOpen(QByteArrayView payload)
{
    const std::optional<QJsonValue> value = json::readAny(payload);
    if (!value || !value->isObject())
        return std::nullopt;
    const QJsonObject object = value->toObject();
    const double interval = object.value(u"pingInterval").toDouble();
    const double timeout = object.value(u"pingTimeout").toDouble();
    // A missing or non-numeric field reads as 0 and fails the lower bound; 300000 ms is the
    // longest heartbeat accepted.
    const auto fits = [](double ms) { return ms >= 1 && ms <= double(MaxHeartbeat); };
    EngineOpen open{object.value(u"sid").toString(), qint64(interval), qint64(timeout)};
    if (open.sid.isEmpty() || !fits(interval) || !fits(timeout))
        return std::nullopt;
    return open;
}

QJsonArray Packet::eventArgs() const
{
    // Data that is not an array gives an empty list; ["deal",1,2] gives [1,2].
    QJsonArray args = json::readAny(data).value_or(QJsonValue()).toArray();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

std::optional<Packet> parsePacket(QByteArrayView text, QString &reason)
{
    // This range check is what makes the cast to PacketType below valid.
    if (text.isEmpty() || text.front() < '0' || text.front() > '6') {
        reason = QStringLiteral("unknown packet type");
        return std::nullopt;
    }
    Packet packet;
    packet.type = PacketType(text.front() - '0');
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        reason = QStringLiteral("binary packets are not supported");
        return std::nullopt;
    }
    // For 2/table,17["deal",5] the namespace becomes /table, the digits 17 are skipped and data is
    // ["deal",5]. Without a comma, as in 1/table, the rest of the text is the namespace and no
    // data remains.
    qsizetype at = 1;
    packet.nsp = QStringLiteral("/");
    if (at < text.size() && text[at] == '/') {
        const qsizetype comma = text.indexOf(',', at);
        const qsizetype end = comma < 0 ? text.size() : comma;
        packet.nsp = QString::fromUtf8(text.sliced(at, end - at));
        at = comma < 0 ? end : comma + 1;
    }
    // The acknowledgement id; this client asks for none and answers none.
    while (at < text.size() && isDigit(text[at]))
        ++at;
    const bool hasData = at < text.size();
    if (hasData)
        packet.data = text.sliced(at).toByteArray();
    bool fits = false;
    switch (packet.type) {
    case PacketType::Connect:
    case PacketType::ConnectError: fits = hasData && readObjectOrText(packet); break;
    case PacketType::Disconnect: fits = true; break;
    case PacketType::Event: fits = hasData && readEvent(packet); break;
    case PacketType::Ack: fits = hasData && json::readAny(packet.data).value_or(QJsonValue()).isArray(); break;
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck: break;
    }
    if (!fits) {
        // Parsed again only on failure, to word the reason: 0[1] is valid JSON of the wrong shape,
        // while 0{ is malformed.
        reason = hasData && !json::readAny(packet.data)
            ? QStringLiteral("malformed JSON")
            : QStringLiteral("payload does not fit packet type %1").arg(int(packet.type));
        return std::nullopt;
    }
    return packet;
}

QString encodePacket(PacketType type, const QString &nsp, const QJsonValue &data)
{
    // An event for /table reads 2/table,["deal",5], and for the default namespace 2["deal",5].
    // Data that is neither object nor array adds nothing, so a connect without auth is just
    // 0/table, with its comma.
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
