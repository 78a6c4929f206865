#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// A loopback HTTP server that reads each request whole, counts it and keeps
// its head and body, then treats it as the test asks: answered, cut without
// a word, redirected, left unanswered, answered a byte at a time, or
// answered with a body (or a head) of any size, made as the client takes it
// and framed in any of HTTP/1.1's ways.
class HttpFront : public QObject
{
public:
    enum class Mode { Answer, Cut, Redirect, Silent, Drip, Huge, HugeHead };
    // How a body is framed: up to the connection's close, in chunks (of
    // 64 KiB for Huge), as one chunk of the whole size, or with its length.
    enum class Framing { Close, Chunks, OneChunk, Declared };

    explicit HttpFront(Mode mode = Mode::Answer) : mode(mode)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    QUrl url(const char *path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)));
    }

    Mode mode;
    QUrl location;                       // where Redirect sends the client; answered there
    qint64 hugeBytes = 0;                // the body Huge sends
    Framing framing = Framing::Declared; // of Answer and Huge
    int dripMs = 100;                    // between two bytes of Drip
    int requests = 0;
    QByteArrayList heads; // of every request, in order
    QByteArray lastBody;
    qint64 hugeTaken = 0; // of the huge body, what the client's side took

private:
    void read(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_buffer.left(end);
        const qsizetype at = head.toLower().indexOf("content-length:");
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
        if (m_buffer.size() < end + 4 + length)
            return;
        ++requests;
        heads << head;
        lastBody = m_buffer.mid(end + 4, length);
        m_buffer.clear();
        // A redirect within the same server lands on the place it names.
        const bool landed = mode == Mode::Redirect && head.contains(QByteArray(' ' + location.path().toUtf8() + ' '));
        switch (landed ? Mode::Answer : mode) {
        case Mode::Answer: answer(socket); break;
        case Mode::Cut: socket->abort(); break;
        case Mode::Redirect:
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + location.toEncoded() + "\r\nContent-Length: 0\r\n\r\n");
            break;
        case Mode::Silent: break;
        case Mode::Drip: drip(socket); break;
        case Mode::Huge:
        case Mode::HugeHead: huge(socket); break;
        }
    }

    // {"code":200}, framed as asked; the chunks come after an interim answer,
    // with an extension and a trailer.
    void answer(QTcpSocket *socket)
    {
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        switch (framing) {
        case Framing::Close:
            socket->write(head + "Connection: close\r\n\r\n{\"code\":200}");
            socket->disconnectFromHost();
            break;
        case Framing::Chunks:
            socket->write("HTTP/1.1 100 Continue\r\n\r\n" + head
                + "Transfer-Encoding: chunked\r\n\r\n5;note=x\r\n{\"cod\r\n7\r\ne\":200}\r\n0\r\nX-Sum: 1\r\n\r\n");
            break;
        case Framing::OneChunk:
            socket->write(head + "Transfer-Encoding: chunked\r\n\r\nC\r\n{\"code\":200}\r\n0\r\n\r\n");
            break;
        case Framing::Declared: socket->write(head + "Content-Length: 12\r\n\r\n{\"code\":200}"); break;
        }
    }

    void drip(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n");
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(dripMs);
    }

    void huge(QTcpSocket *socket)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        const QByteArray size = QByteArray::number(hugeBytes, 16);
        switch (framing) {
        case Framing::Close: head += "Connection: close\r\n\r\n"; break;
        case Framing::Chunks: head += "Transfer-Encoding: chunked\r\n\r\n"; break;
        case Framing::OneChunk: head += "Transfer-Encoding: chunked\r\n\r\n" + size + "\r\n"; break;
        case Framing::Declared: head += "Content-Length: " + QByteArray::number(hugeBytes) + "\r\n\r\n"; break;
        }
        QByteArray chunk(64 * 1024, ' ');
        if (framing == Framing::Chunks)
            chunk = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        if (mode == Mode::HugeHead) {
            head = "HTTP/1.1 200 OK\r\n";
            chunk = "X-Pad: " + QByteArray(64 * 1024 - 9, 'p') + "\r\n";
        }
        socket->write(head);
        const QByteArray end = framing == Framing::Chunks ? "0\r\n\r\n"
            : framing == Framing::OneChunk                ? "\r\n0\r\n\r\n"
                                                          : "";
        auto *left = new qint64(hugeBytes);
        const auto more = [socket, chunk, end, left] {
            while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState
                && socket->bytesToWrite() < 256 * 1024) {
                socket->write(chunk);
                *left -= 64 * 1024;
                if (*left <= 0)
                    socket->write(end);
            }
            if (*left <= 0 && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QObject::destroyed, [left] { delete left; });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, more](qint64 bytes) {
            hugeTaken += bytes;
            more();
        });
        more();
    }

    QTcpServer m_server;
    QByteArray m_buffer;
};
