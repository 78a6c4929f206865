#pragma once

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

// Turns the event loop until done() holds, without the pauses between turns
// of QTest::qWaitFor, so that a flood runs at the speed of loopback.
inline bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// A server frame: never masked, unless a test wants a broken one.
inline QByteArray frame(int opcode, const QByteArray &payload, bool final = true, bool masked = false)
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
inline QList<QPair<int, QByteArray>> clientFrames(QByteArray bytes)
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

// A bare WebSocket server on loopback that answers the opening handshake and
// then leaves every byte to the test, hostile ones included: it can greet
// each connection with a frame of its own, stop reading, and flood the
// client while it does. It talks with the newest connection only.
struct RawWebSocketPeer
{
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    QByteArray request;
    QByteArray received; // after the handshake
    QByteArray greeting; // written right after each handshake
    bool wrongAccept = false;
    int connections = 0;

    RawWebSocketPeer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            peer = socket;
            request.clear();
            received.clear();
            ++connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket == peer)
                    read();
            });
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
            + accept + "\r\n\r\n" + greeting);
    }

    // Reads nothing more: the client's output piles up in the kernel, then in the client.
    void stopReading()
    {
        QObject::disconnect(peer, &QTcpSocket::readyRead, nullptr, nullptr);
        peer->setReadBufferSize(1);
    }

    // Writes bytes' worth of the frame again and again, as fast as the client
    // takes them, holding little of it here; floodDone() tells when all went.
    void flood(const QByteArray &one, qint64 bytes)
    {
        m_batch = one.repeated(qMax<qsizetype>(1, 64 * 1024 / one.size()));
        m_floodLeft = bytes;
        QObject::connect(peer, &QTcpSocket::bytesWritten, peer, [this] { refill(); });
        refill();
    }
    bool floodDone() const { return m_floodLeft <= 0 && peer->bytesToWrite() == 0; }

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())); }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(server.serverPort())); }

private:
    void refill()
    {
        while (m_floodLeft > 0 && peer->bytesToWrite() < 256 * 1024) {
            peer->write(m_batch);
            m_floodLeft -= m_batch.size();
        }
    }

    QByteArray m_batch;
    qint64 m_floodLeft = 0;
};
