/*
 * Runs the client side of one WebSocket connection over TCP or TLS, as a state machine that ends
 * in Gone and never leaves it. Once the socket is up, connected() writes the upgrade request;
 * readable() then collects bytes in one buffer, which readHandshake() and afterwards readFrames()
 * consume. Each whole frame goes to frame(), which answers control frames and joins fragments into
 * messages. Output frames pass through sendFrame(), which adds to the running byte count that
 * sent() is measured against.
 */
#include "WebSocketLink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The low four bits of a frame's first byte. Control frames start at 8, and the comparisons in
// frame() rely on this order.
enum Opcode : int { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// The answer the server must give to our key (RFC 6455, section 4.2.2).
QByteArray acceptFor(const QByteArray &key)
{
    // The key is hashed as its base64 text, not as the bytes behind it.
    return QCryptographicHash::hash(
        QByteArray(key + QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11")), QCryptographicHash::Sha1)
        .toBase64();
}

// A header's value in a handshake reply, its name matched without case.
QByteArray headerValue(const QList<QByteArray> &lines, const char *name)
{
    // The first match wins. Trimming also takes off the '\r' that splitting at '\n' leaves; a
    // missing header gives an empty value, which no check in readHandshake() accepts.
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return {};
}

// Bounds the buffer while the blank line that ends the reply's headers has not come.
constexpr qsizetype MaxHandshake = 16 * 1024;

// The close code to send back: the server's own when it is one a peer may
// send (RFC 6455, section 7.4), else 1002, protocol error. No code, no code.
QByteArray closeReply(const QByteArray &payload)
{
    if (payload.isEmpty())
        return {};
    // The bytes 03 E8 make 3 * 256 + 232 = 1000, which is sent back. A lone byte counts as 0 and
    // so gets 1002, as do 1005 and 1006, which may not appear in a frame.
    const int code = payload.size() < 2 ? 0 : (quint8(payload.at(0)) << 8) | quint8(payload.at(1));
    const bool defined = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014);
    if (defined || (code >= 3000 && code <= 4999))
        return payload.first(2);
    return QByteArray("\x03\xEA", 2);
}

} // namespace

WebSocketLink::WebSocketLink(QObject *parent) : QObject(parent) { }

WebSocketLink::~WebSocketLink()
{
    // After close() the socket may still be finishing its output. The flush passes on what the
    // system takes now; the rest is given up.
    if (m_socket) {
        m_socket->flush();
        m_socket->abort();
    }
}

void WebSocketLink::open(const QUrl &url)
{
    // A link serves for one connection; a further call does nothing.
    if (m_state != State::Idle)
        return;
    m_url = url;
    const bool secure = url.scheme() == u"wss";
    if (!secure && url.scheme() != u"ws") {
        fail(QStringLiteral("not a WebSocket address"));
        return;
    }
    m_state = State::Connecting;
    QTcpSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &WebSocketLink::readable);
    connect(socket, &QIODevice::bytesWritten, this, &WebSocketLink::written);
    // One loss can raise both signals. fail() lets only the first through, so the reason reported
    // is that of whichever came first.
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] { fail(socket->errorString()); });
    connect(socket, &QAbstractSocket::disconnected, this, [this] { fail(QStringLiteral("connection closed")); });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    // Over TLS the request waits for encrypted(), since connected() comes before the TLS
    // handshake. Both write signals lead to written(), as either buffer may be the last to empty.
    if (auto *tls = qobject_cast<QSslSocket *>(socket)) {
        connect(tls, &QSslSocket::encryptedBytesWritten, this, &WebSocketLink::written);
        connect(tls, &QSslSocket::encrypted, this, &WebSocketLink::connected);
        tls->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QAbstractSocket::connected, this, &WebSocketLink::connected);
        socket->connectToHost(url.host(), port);
    }
}

void WebSocketLink::connected()
{
    if (m_state != State::Connecting)
        return;
    m_state = State::Handshake;
    // Sixteen fresh random bytes, kept in base64 because readHandshake() needs the same text to
    // check the server's answer.
    std::array<quint32, 4> nonce{};
    QRandomGenerator::system()->fillRange(nonce.data(), nonce.size());
    m_key = QByteArray(reinterpret_cast<const char *>(nonce.data()), sizeof nonce).toBase64();
    // The Host header names a port only when the address does.
    const bool defaultPort = m_url.port() < 0;
    QByteArray host = m_url.host(QUrl::FullyEncoded).toUtf8();
    if (!defaultPort)
        host += ':' + QByteArray::number(m_url.port());
    QByteArray target = m_url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toUtf8();
    // The request counts as output too, so later positions lie past it.
    m_queued += m_socket->write(QByteArray("GET " + target + " HTTP/1.1\r\nHost: " + host
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key
        + "\r\nSec-WebSocket-Version: 13\r\n\r\n"));
}

void WebSocketLink::readable()
{
    if (!m_socket || (m_state != State::Handshake && m_state != State::Open))
        return;
    m_buffer.append(m_socket->readAll());
    // The first frames may arrive together with the end of the handshake reply. They stay in the
    // buffer and are read at once, as no further signal need come for them.
    if (m_state == State::Handshake && !readHandshake())
        return;
    if (m_state == State::Open)
        readFrames();
}

bool WebSocketLink::readHandshake()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > MaxHandshake)
            fail(QStringLiteral("handshake reply too long"));
        return false;
    }
    const QList<QByteArray> lines = m_buffer.first(end).split('\n');
    m_buffer.remove(0, end + 4);
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status.first().startsWith("HTTP/1.") || status.at(1) != "101") {
        fail(QStringLiteral("the server refused the upgrade: %1")
                 .arg(QString::fromLatin1(status.value(1, QByteArrayLiteral("no status")).left(3))));
        return false;
    }
    // "Connection" may list several words, such as "keep-alive, Upgrade", hence the search within
    // it. The accept value is base64, where case matters, so it must match exactly.
    if (headerValue(lines, "upgrade").compare("websocket", Qt::CaseInsensitive) != 0
        || !headerValue(lines, "connection").toLower().contains("upgrade")
        || headerValue(lines, "sec-websocket-accept") != acceptFor(m_key)) {
        fail(QStringLiteral("the server's upgrade reply does not fit the request"));
        return false;
    }
    m_state = State::Open;
    // A handler may close or delete the link; `self` is tested first, so that no member of a
    // deleted link is read.
    const QPointer<WebSocketLink> self(this);
    emit opened();
    return self && m_state == State::Open;
}

bool WebSocketLink::readFrames()
{
    const QPointer<WebSocketLink> self(this);
    // The start of the current frame. What was consumed is removed once, after the loop, instead
    // of moving the rest of the buffer for every frame.
    qsizetype at = 0;
    const auto byte = [&](qsizetype i) { return quint8(m_buffer.at(at + i)); };
    while (m_buffer.size() - at >= 2) {
        const quint8 first = byte(0);
        const quint8 second = byte(1);
        // The reserved bits belong to extensions, and the request asked for none; a server must
        // not mask its frames.
        if ((first & 0x70) != 0 || (second & 0x80) != 0) {
            fail(QStringLiteral("frame with reserved bits or a mask from the server"));
            return false;
        }
        qsizetype header = 2;
        quint64 length = second & 0x7F;
        // Up to 125 is the length itself; 126 announces two more bytes and 127 eight, highest
        // first. After 126 the bytes 01 2C give 1 * 256 + 44 = 300, with a header of 4.
        if (length >= 126) {
            const int size = length == 126 ? 2 : 8;
            if (m_buffer.size() - at < 2 + size)
                break;
            length = 0;
            for (int i = 0; i < size; ++i)
                length = (length << 8) | byte(2 + i);
            header += size;
        }
        // Tested before the payload is awaited, so an announced length alone cannot make the
        // buffer grow to it. Fragments count together, and since m_message never exceeds the limit
        // the difference is not negative.
        if (length > quint64(MaxMessage - m_message.size())) {
            fail(QStringLiteral("message too large"));
            return false;
        }
        // An incomplete frame stays in the buffer and is parsed again from its header when more
        // arrives.
        if (quint64(m_buffer.size() - at - header) < length)
            break;
        QByteArray payload(m_buffer.constData() + at + header, qsizetype(length));
        at += header + qsizetype(length);
        if (!frame(first & 0x0F, (first & 0x80) != 0, std::move(payload)) || !self)
            return false;
    }
    m_buffer.remove(0, at);
    return true;
}

// True lets readFrames() go on to the next frame; false means that the link has ended or a handler
// deleted it.
bool WebSocketLink::frame(int opcode, bool final, QByteArray payload)
{
    const QPointer<WebSocketLink> self(this);
    // Control frames may come between the fragments of a message, so this branch leaves m_message
    // and m_messageType alone.
    if (opcode >= Close) {
        if (!final || payload.size() > 125 || opcode > Pong) {
            fail(QStringLiteral("malformed control frame"));
            return false;
        }
        // A ping that comes while the last pong is still waiting to go out gets no pong.
        if (opcode == Ping && sent(m_pong))
            m_pong = sendFrame(Pong, payload);
        if (opcode == Close) {
            // The reply must come before fail(), after which sendFrame() writes nothing.
            sendFrame(Close, closeReply(payload));
            fail(QStringLiteral("closed by the server"));
            return false;
        }
        return m_state == State::Open; // a pong may find the output full
    }
    // m_messageType is 0 while no message is begun. The equality catches both errors: a
    // continuation with nothing to continue, and a new message inside an unfinished one.
    if ((opcode == Continuation) == (m_messageType == 0) || opcode > Binary) {
        fail(QStringLiteral("frames out of order"));
        return false;
    }
    if (opcode == Continuation)
        m_message.append(payload);
    else {
        m_messageType = opcode;
        m_message = std::move(payload);
    }
    if (!final)
        return true;
    // Both members are reset before the signal, and the message is held locally, so it outlives a
    // link deleted by its handler.
    const int type = std::exchange(m_messageType, 0);
    const QByteArray message = std::exchange(m_message, {});
    if (type == Text)
        emit textReceived(message);
    else
        emit binaryReceived();
    return self && m_state == State::Open;
}

qint64 WebSocketLink::sendText(const QByteArray &utf8)
{
    // Outside Open nothing is sent, and the position is that of the output so far.
    return m_state == State::Open ? sendFrame(Text, utf8) : m_queued;
}

qint64 WebSocketLink::sendFrame(int opcode, const QByteArray &payload)
{
    if (!m_socket || m_state == State::Gone)
        return m_queued;
    const qsizetype length = payload.size();
    QByteArray frame;
    // The longest header is 2 bytes, 8 of length and 4 of mask.
    frame.reserve(length + 14);
    frame.append(char(0x80 | opcode));
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length <= 0xFFFF) {
        frame.append(char(0x80 | 126));
        frame.append(char(length >> 8)).append(char(length & 0xFF));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(length) >> shift) & 0xFF));
    }
    // A client masks every frame; the key need not be secret, only unforeseeable.
    const quint32 key = QRandomGenerator::global()->generate();
    char mask[4];
    // The same four bytes are sent and applied, so the machine's byte order does not matter.
    std::memcpy(mask, &key, 4);
    frame.append(mask, 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    char *data = frame.data() + start;
    for (qsizetype i = 0; i < length; ++i)
        data[i] = char(data[i] ^ mask[i & 3]);
    // A failed write returns -1 and must not lower the count.
    m_queued += std::max<qint64>(0, m_socket->write(frame));
    // The link may therefore be Gone when this returns.
    if (unsent() > MaxUnsent)
        fail(QStringLiteral("the server does not read"));
    return m_queued;
}

qint64 WebSocketLink::unsent() const
{
    // Needs a socket, which its callers check. Over TLS bytes can wait in two places, before and
    // after encryption.
    const auto *tls = qobject_cast<const QSslSocket *>(m_socket.data());
    return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

void WebSocketLink::written()
{
    // Over TLS the bytes reported are those handed to the encryption, not
    // to the network: only an output written to its last byte tells.
    if (m_socket && unsent() == 0)
        m_sent = m_queued;
}

void WebSocketLink::close()
{
    if (m_state == State::Open)
        sendFrame(Close, QByteArray("\x03\xE8", 2)); // 1000: normal closure
    // From here on fail() reports nothing, and the socket's signals are cut off before the flush
    // can raise one. The socket then sends what is left and deletes itself, or goes with this
    // link, its parent, if that is deleted first.
    m_state = State::Gone;
    if (QTcpSocket *socket = m_socket) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->flush();
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
    }
}

void WebSocketLink::abort()
{
    m_state = State::Gone;
    if (QTcpSocket *socket = m_socket) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->flush(); // what was written last, a close frame say, still goes if it can
        socket->abort();
    }
}

void WebSocketLink::fail(const QString &reason)
{
    if (m_state == State::Gone)
        return;
    // Sets Gone first, so later failures are ignored and one reason is reported. The queued call
    // is dropped if the link is deleted before it runs.
    abort();
    // Reported from the event loop, so that no handler runs inside a call.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit lost(reason); }, Qt::QueuedConnection);
}
