#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QTcpSocket;

// The client side of one WebSocket connection, as far as Engine.IO needs it:
// the opening handshake, text messages in both directions, the control frames
// and the closing handshake. Qt's own WebSocket turns every text message into
// UTF-16; this one hands each message over as the UTF-8 bytes that arrived,
// so that the packet and JSON readers take it from there without a copy in
// another encoding. "wss://" goes over TLS with the usual certificate checks.
//
// No handler runs inside open(), sendText() or close(): everything it reports
// comes from the event loop. After close() or abort() it reports nothing more.
class WebSocketLink final : public QObject
{
    Q_OBJECT
public:
    explicit WebSocketLink(QObject *parent = nullptr);
    ~WebSocketLink() override;

    void open(const QUrl &url);
    bool isOpen() const { return m_state == State::Open; }
    // Returns where the message ends in the link's output, for sent().
    qint64 sendText(const QByteArray &utf8);
    // Whether everything up to that point has left for the server: an answer
    // to the server's ping waits until the last one has, so that a server
    // that pings without reading gets one answer, not a queue of them.
    bool sent(qint64 position) const { return m_sent >= position; }
    // The closing handshake: a close frame, then the connection ends.
    void close();
    // Ends the connection at once.
    void abort();

    // Messages larger than this end the connection rather than the memory.
    static constexpr qsizetype MaxMessage = 16 * 1024 * 1024;
    // Output the server has not taken past this ends the connection, as a
    // lost one: a server that reads nothing must not fill the memory.
    static constexpr qint64 MaxUnsent = 1024 * 1024;

signals:
    void opened();
    // One whole text message; its bytes are not checked to be UTF-8 here.
    void textReceived(const QByteArray &utf8);
    void binaryReceived();
    // The connection is gone: refused, failed, or closed by either side.
    void lost(const QString &reason);

private:
    enum class State { Idle, Connecting, Handshake, Open, Gone };

    void connected();
    void readable();
    bool readHandshake();
    bool readFrames();
    bool frame(int opcode, bool final, QByteArray payload);
    qint64 sendFrame(int opcode, const QByteArray &payload);
    qint64 unsent() const;
    void written();
    void fail(const QString &reason);

    QPointer<QTcpSocket> m_socket;
    State m_state = State::Idle;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_message; // the fragments of a message so far
    int m_messageType = 0;
    qint64 m_queued = 0; // bytes handed to the socket
    qint64 m_sent = 0;   // of those, how many the socket had written when last it had none left
    qint64 m_pong = 0;   // where the last pong ends
};
