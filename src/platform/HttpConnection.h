#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <utility>

class QTcpSocket;

struct HttpRequest
{
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body; // sent with its length when the method is POST
};

struct HttpAnswer
{
    int status = 0;
    QByteArray body;
    QByteArray location;
    bool tooLarge = false; // the body passed the bound: dropped, and the rest never read
};

// One connection to one origin, HTTP/1.1 over TCP or TLS, carrying one
// exchange at a time. A reply is read as it arrives, with the socket's own
// buffer kept small, so that what a server sends is held only as far as a
// reply may go: a head past 64 KiB is malformed, and a body past maxBody ends
// the exchange at the read that crosses it, whether it comes with its length,
// in chunks of any size, or up to the close. (Qt's own HTTP reader decodes a
// chunk in its thread for as long as bytes keep coming, out of reach of any
// bound the caller sets.)
class HttpConnection final : public QObject
{
    Q_OBJECT
public:
    HttpConnection(const QUrl &url, qint64 maxBody, QObject *parent = nullptr);

    // "scheme://host:port": requests to one origin may share a connection.
    static QString originOf(const QUrl &url);
    QString origin() const { return m_origin; }
    // Writes the request once, connecting first when need be. answered or
    // failed follows, once, never from inside send().
    void send(const HttpRequest &request);
    // Whether another request may follow: the last reply came whole, framed
    // by its length or chunks, and the server keeps the connection open.
    bool reusable() const;

signals:
    void answered(const HttpAnswer &answer);
    void failed(const QString &reason);

private:
    enum class Phase { Idle, Connecting, Head, Body, Broken };
    enum class Framing { None, Length, Chunks, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void connected();
    void readable();
    void closed();
    void process();
    bool readHead();
    bool readBody();
    bool readChunks();
    bool take(QByteArrayView bytes);
    void cut();
    void finish();
    void fail(const QString &reason);

    QString m_origin;
    qint64 m_maxBody;
    QTcpSocket *m_socket = nullptr;
    Phase m_phase = Phase::Idle;
    QByteArray m_pending; // the request, until the connection is up
    QByteArray m_method;
    QByteArray m_in; // read and not yet parsed
    HttpAnswer m_answer;
    Framing m_framing = Framing::None;
    Chunk m_chunk = Chunk::Size;
    qint64 m_left = 0; // of the body or of the chunk
    bool m_keepAlive = false;
};
