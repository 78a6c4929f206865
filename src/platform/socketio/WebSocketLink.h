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
    void sendText(const QByteArray &utf8);
    // The closing handshake: a close frame, then the connection ends.
    void close();
    // Ends the connection at once.
    void abort();

    // Messages larger than this end the connection rather than the memory.
    static constexpr qsizetype MaxMessage = 16 * 1024 * 1024;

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
    void sendFrame(int opcode, const QByteArray &payload);
    void fail(const QString &reason);

    QPointer<QTcpSocket> m_socket;
    State m_state = State::Idle;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_message; // the fragments of a message so far
    int m_messageType = 0;
};
