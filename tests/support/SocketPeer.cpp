/*
 * Runs a node script as a child process and learns its port from a line on its standard output.
 * Everything else works on that process: start() must succeed before base() gives a usable
 * address, and kill() drops the process object, after which freeze() and thaw() do nothing.
 */
#include "SocketPeer.h"

#include <QStandardPaths>

#include <csignal>
#include <utility>

SocketPeer::SocketPeer(QStringList arguments) : m_arguments(std::move(arguments)) { }

SocketPeer::~SocketPeer()
{
    if (!m_process)
        return;
    // A stopped process cannot notice that its input has closed, so it is resumed first.
    thaw();
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(2000))
        kill();
}

bool SocketPeer::start(quint16 port)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return false;
    m_process = std::make_unique<QProcess>();
    // Errors go to the test's own output, which leaves standard output for the announcement.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(node,
        QStringList{QStringLiteral(CARDROOM_SOCKETIO_PEER), QStringLiteral("--port"), QString::number(port)}
            + m_arguments);
    const QByteArray announce("listening ");
    while (m_process->waitForReadyRead(5000)) {
        while (m_process->canReadLine()) {
            const QByteArray line = m_process->readLine().trimmed();
            if (line.startsWith(announce)) {
                // "listening 4321" gives 4321; text that is no number gives 0 and fails the start.
                m_port = quint16(line.mid(announce.size()).toUInt());
                return m_port != 0;
            }
        }
    }
    return false;
}

void SocketPeer::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    m_process->waitForFinished(2000);
    m_process.reset();
}

void SocketPeer::freeze()
{
    signal(SIGSTOP);
}

void SocketPeer::thaw()
{
    signal(SIGCONT);
}

void SocketPeer::signal(int number)
{
    // Process id 0 would signal the whole process group, this test included.
    const qint64 id = m_process ? m_process->processId() : 0;
    if (id > 0)
        ::kill(pid_t(id), number);
}

QUrl SocketPeer::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}
