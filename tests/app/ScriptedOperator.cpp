#include "ScriptedOperator.h"

#include <QTcpSocket>
#include <QUrl>

ScriptedOperator::ScriptedOperator()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl ScriptedOperator::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

QString ScriptedOperator::value(const Fields &fields, const QString &name)
{
    for (const auto &[key, value] : fields)
        if (key == name)
            return value;
    return {};
}

QString ScriptedOperator::names(const Fields &fields)
{
    QStringList out;
    for (const auto &field : fields)
        out << field.first;
    return out.join(QLatin1Char(','));
}

void ScriptedOperator::answer(QTcpSocket *socket)
{
    const QByteArray seen = socket->peek(socket->bytesAvailable());
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = seen.left(end).split('\n');
    qsizetype length = 0;
    for (const QByteArray &line : lines)
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    if (seen.size() < end + 4 + length)
        return;
    socket->readAll();
    const QList<QByteArray> request = lines.first().split(' ');
    const QString path = QUrl::fromPercentEncoding(request.value(1).mid(1));
    QByteArray body;
    if (request.first() == "GET") {
        body = m_files.value(path);
    } else {
        Fields fields;
        for (const QByteArray &pair : seen.mid(end + 4, length).split('&')) {
            const qsizetype at = pair.indexOf('=');
            if (at > 0)
                fields.append({QUrl::fromPercentEncoding(pair.left(at)), QUrl::fromPercentEncoding(pair.mid(at + 1))});
        }
        m_posts[path].append(fields);
        QList<QByteArray> &queue = m_replies[path];
        body = queue.size() > 1 ? queue.takeFirst() : queue.value(0, QByteArrayLiteral("{\"code\":404}"));
    }
    if (m_held.contains(path)) {
        m_waiting.append({path, socket, body});
        return;
    }
    send(socket, body);
}

void ScriptedOperator::release(const QString &path)
{
    m_held.remove(path);
    for (qsizetype i = 0; i < m_waiting.size();) {
        if (std::get<0>(m_waiting.at(i)) == path) {
            const auto [held, socket, body] = m_waiting.takeAt(i);
            if (socket)
                send(socket, body);
        } else {
            ++i;
        }
    }
}

void ScriptedOperator::send(QTcpSocket *socket, const QByteArray &body)
{
    if (body.isEmpty()) {
        socket->abort();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}
