#pragma once

#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <memory>

// The node peer of socketio-peer.js on a loopback port, for tests that need a
// real socket server. It stops with this object, and by itself when the test
// process dies, since its standard input closes then.
class SocketPeer
{
public:
    explicit SocketPeer(QStringList arguments = {});
    SocketPeer(const SocketPeer &) = delete;
    SocketPeer &operator=(const SocketPeer &) = delete;
    ~SocketPeer();

    // Starts it (on port, or on a free one) and waits until it listens.
    bool start(quint16 port = 0);
    // Gone at once, as a crashed server.
    void kill();
    // Stops and resumes the process: a server that hangs with its sockets open.
    void freeze();
    void thaw();

    quint16 port() const { return m_port; }
    QUrl base() const;

private:
    void signal(int number);

    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};
