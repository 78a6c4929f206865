#include "SocketPacket.h"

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

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// One JSON string from its opening quote; `at` ends past the closing one.
std::optional<QString> readString(QStringView text, qsizetype &at)
{
    QString out;
    ++at;
    qsizetype run = at;
    bool reserved = false; // the start of the characters copied as they are
    while (at < text.size()) {
        const char16_t c = text[at].unicode();
        if (c == u'"') {
            out.append(text.sliced(run, at - run));
            ++at;
            return out;
        }
        if (c < 0x20)
            return std::nullopt;
        if (c != u'\\') {
            ++at;
            continue;
        }
        if (!reserved) {
            // An escaped text is about as long as what is left of the packet.
            out.reserve(text.size() - run);
            reserved = true;
        }
        out.append(text.sliced(run, at - run));
        if (++at >= text.size())
            return std::nullopt;
        const char16_t e = text[at].unicode();
        switch (e) {
        case u'"': out.append(u'"'); break;
        case u'\\': out.append(u'\\'); break;
        case u'/': out.append(u'/'); break;
        case u'b': out.append(u'\b'); break;
        case u'f': out.append(u'\f'); break;
        case u'n': out.append(u'\n'); break;
        case u'r': out.append(u'\r'); break;
        case u't': out.append(u'\t'); break;
        case u'u': {
            if (at + 4 >= text.size())
                return std::nullopt;
            char16_t unit = 0;
            for (qsizetype i = at + 1; i <= at + 4; ++i) {
                const int digit = hexDigit(text[i].unicode());
                if (digit < 0)
                    return std::nullopt;
                unit = char16_t(unit * 16 + digit);
            }
            out.append(QChar(unit));
            at += 4;
            break;
        }
        default: return std::nullopt;
        }
        run = ++at;
    }
    return std::nullopt;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The usual event, an array of strings only (a name and JSON texts), read
// without a general parser: escaped text is slow to read the general way.
// Anything else is left to the general reader.
std::optional<QStringList> readStrings(QStringView text)
{
    QStringList items;
    qsizetype at = 0;
    const auto skip = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    skip();
    if (at >= text.size() || text[at] != u'[')
        return std::nullopt;
    ++at;
    for (;;) {
        skip();
        if (at >= text.size() || text[at] != u'"')
            return std::nullopt;
        std::optional<QString> item = readString(text, at);
        if (!item)
            return std::nullopt;
        items.append(*item);
        skip();
        if (at < text.size() && text[at] == u',') {
            ++at;
            continue;
        }
        if (at >= text.size() || text[at] != u']')
            return std::nullopt;
        ++at;
        skip();
        if (at != text.size())
            return std::nullopt;
        return items;
    }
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
        packet.strings = packet.type == PacketType::Event ? readStrings(text.sliced(at)) : std::nullopt;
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
