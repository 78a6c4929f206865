// The WebSocket link against a server that writes its frames by hand, so that
// fragments, control frames, long lengths and broken frames can be sent.
#include "socketio/WebSocketLink.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray frame(int opcode, const QByteArray &payload, bool final = true, bool masked = false)
{
    QByteArray out;
    out.append(char((final ? 0x80 : 0) | opcode));
    const char mask = masked ? char(0x80) : char(0);
    const qsizetype n = payload.size();
    if (n < 126) {
        out.append(char(mask | n));
    } else if (n <= 0xFFFF) {
        out.append(char(mask | 126)).append(char(n >> 8)).append(char(n & 0xFF));
    } else {
        out.append(char(mask | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(char((quint64(n) >> shift) & 0xFF));
    }
    if (masked)
        out.append(QByteArray(4, '\0')); // a zero key leaves the payload as it is
    return out + payload;
}

// The frames a client sent, unmasked: opcode and payload.
QList<QPair<int, QByteArray>> clientFrames(QByteArray bytes)
{
    QList<QPair<int, QByteArray>> out;
    while (bytes.size() >= 6) {
        const int opcode = bytes[0] & 0x0F;
        EXPECT_TRUE(bytes[1] & 0x80) << "a client frame must be masked";
        qsizetype length = bytes[1] & 0x7F;
        qsizetype at = 2;
        if (length == 126) {
            length = (quint8(bytes[2]) << 8) | quint8(bytes[3]);
            at = 4;
        }
        const QByteArray key = bytes.mid(at, 4);
        QByteArray payload = bytes.mid(at + 4, length);
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = char(payload[i] ^ key[i & 3]);
        out.append({opcode, payload});
        bytes.remove(0, at + 4 + length);
    }
    return out;
}

struct FakeServer
{
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    QByteArray request;
    QByteArray received; // after the handshake
    bool wrongAccept = false;

    FakeServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, peer, [this] { read(); });
        });
    }

    void read()
    {
        const QByteArray bytes = peer->readAll();
        if (request.contains("\r\n\r\n")) {
            received += bytes;
            return;
        }
        request += bytes;
        if (!request.contains("\r\n\r\n"))
            return;
        QByteArray key;
        for (const QByteArray &line : request.split('\n'))
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(18).trimmed();
        const QByteArray salted = key + (wrongAccept ? "x" : "") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        const QByteArray accept = QCryptographicHash::hash(salted, QCryptographicHash::Sha1).toBase64();
        peer->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: "
            + accept + "\r\n\r\n");
    }

    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(server.serverPort())); }
};

struct Client
{
    WebSocketLink link;
    bool opened = false;
    QList<QByteArray> texts;
    QString lost;

    Client()
    {
        QObject::connect(&link, &WebSocketLink::opened, &link, [this] { opened = true; });
        QObject::connect(&link, &WebSocketLink::textReceived, &link, [this](const QByteArray &t) { texts << t; });
        QObject::connect(&link, &WebSocketLink::lost, &link, [this](const QString &why) { lost = why; });
    }
};

} // namespace

TEST(WebSocketLink, HandshakeThenMessagesWholeWhateverTheirFraming)
{
    FakeServer server;
    Client client;
    client.link.open(server.url());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened; }, 5000));
    EXPECT_TRUE(server.request.startsWith("GET /socket.io/?EIO=4 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.request.contains("Host: 127.0.0.1:"));

    const QByteArray longText(70000, 'x');
    const QByteArray midText(300, 'y');
    server.peer->write(frame(0x1, "4{\"a\":") + frame(0x1, "caf\xc3\xa9", false) + frame(0x9, "beat")
        + frame(0x0, "\xc3\xa9", false) + frame(0x0, "!", true) + frame(0x1, midText) + frame(0x1, longText)
        + frame(0xA, "unasked"));
    // Two frames in one write and one frame over many reads alike.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.texts.size() == 4; }, 5000));
    EXPECT_EQ(client.texts.at(0), QByteArray("4{\"a\":"));
    EXPECT_EQ(client.texts.at(1), QByteArray("caf\xc3\xa9\xc3\xa9!"));
    EXPECT_EQ(client.texts.at(2), midText);
    EXPECT_EQ(client.texts.at(3), longText);

    client.link.sendText("40/table,");
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientFrames(server.received).size() == 2; }, 5000));
    const auto sent = clientFrames(server.received);
    EXPECT_EQ(sent.at(0), (QPair<int, QByteArray>(0xA, "beat"))); // the ping answered with its payload
    EXPECT_EQ(sent.at(1), (QPair<int, QByteArray>(0x1, "40/table,")));
    EXPECT_TRUE(client.lost.isEmpty());

    // The server's close is answered with a close and reported once.
    server.peer->write(frame(0x8, QByteArray("\x03\xE8", 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
    EXPECT_EQ(client.lost, QStringLiteral("closed by the server"));
    QTest::qWait(50);
    EXPECT_EQ(clientFrames(server.received).last().first, 0x8);
}

TEST(WebSocketLink, BrokenHandshakesAndFramesEndTheLink)
{
    struct Case
    {
        const char *label;
        QByteArray frames; // sent once the link is open
        bool wrongAccept = false;
    };
    const QList<Case> cases = {
        {"an answer that does not fit the key", {}, true},
        {"a masked frame from the server", frame(0x1, "x", true, true)},
        {"reserved bits", QByteArray("\xC1\x01x", 3)},
        {"a length beyond any message", QByteArray("\x81\x7F\x00\x00\x01\x00\x00\x00\x00\x00", 10)},
        {"a continuation with nothing to continue", frame(0x0, "x")},
        {"a new message inside a fragmented one", frame(0x1, "a", false) + frame(0x1, "b")},
        {"a fragmented ping", frame(0x9, "a", false)},
        {"an unknown opcode", frame(0x3, "a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FakeServer server;
        server.wrongAccept = c.wrongAccept;
        Client client;
        client.link.open(server.url());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.opened || !client.lost.isEmpty(); }, 5000));
        if (client.opened)
            server.peer->write(c.frames + frame(0x1, "after"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
        EXPECT_TRUE(client.texts.isEmpty());
        EXPECT_FALSE(client.link.isOpen());
    }
}

TEST(WebSocketLink, RefusedConnectionsAreReportedFromTheEventLoop)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    Client client;
    client.link.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    EXPECT_TRUE(client.lost.isEmpty()); // never inside open()
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client.lost.isEmpty(); }, 5000));
    EXPECT_FALSE(client.opened);

    Client unknown;
    unknown.link.open(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    EXPECT_TRUE(unknown.lost.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unknown.lost.isEmpty(); }, 5000));
}
