/*
 * Runs the development server as a node child process and talks to it over HTTP for the tests.
 * Starting blocks until the child prints one JSON line on its standard output, which carries the
 * ports, the tokens and the login details kept in the members. A port of 0 means that no server is
 * ready. Control calls go to the API port and block in a local event loop; the request log and its
 * filtered views are built on them.
 */
#include "DevServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#ifndef CARDROOM_SOURCE_DIR
#error "CARDROOM_SOURCE_DIR must name the checkout"
#endif

DevServer::DevServer(const QStringList &arguments) : m_arguments(arguments)
{
    // Port 0 lets the system pick free ports, so test programs running side by side don't collide;
    // the real numbers come back in the ready line.
    start(0, 0, arguments);
}

void DevServer::start(int port, int socketPort, const QStringList &arguments)
{
    m_process.setProgram(QStringLiteral("node"));
    m_process.setArguments(QStringList{QStringLiteral(CARDROOM_SOURCE_DIR "/devserver/main.js"),
                               QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                               QString::number(port), QStringLiteral("--socket-port"), QString::number(socketPort),
                               QStringLiteral("--control"), QStringLiteral("--stdin-lifeline")}
        + arguments);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error goes to a file named after this process's id, which keeps log text out of the
    // ready line and gives parallel runs a log each.
    m_process.setStandardErrorFile(
        QDir::temp().filePath(QStringLiteral("cardroom-devserver-%1.log").arg(QCoreApplication::applicationPid())));
    m_process.start();
    QElapsedTimer timer;
    timer.start();
    // Waits for a whole line, not just some bytes, in steps of 100 ms. A child that exits early
    // ends the wait at once; one that stays silent ends it after 15 seconds.
    while (!m_process.canReadLine() && timer.elapsed() < 15000 && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(100);
    const QJsonObject ready = QJsonDocument::fromJson(m_process.readLine()).object();
    // An empty or unreadable line parses to an empty object, so it ends here too, with the ports
    // still 0 and running() false.
    if (!ready.value(QStringLiteral("ready")).toBool())
        return;
    m_port = ready.value(QStringLiteral("port")).toInt();
    m_socketPort = ready.value(QStringLiteral("socketPort")).toInt();
    m_token = ready.value(QStringLiteral("token")).toString();
    m_mobile = ready.value(QStringLiteral("mobile")).toString();
    m_password = ready.value(QStringLiteral("password")).toString();
    m_otp = ready.value(QStringLiteral("otp")).toString();
    m_aviatorToken = ready.value(QStringLiteral("aviatorToken")).toString();
}

DevServer::~DevServer()
{
    stop();
}

void DevServer::stop()
{
    // Goes from gentle to hard: the closed input and terminate ask the child to end, and after 3
    // seconds kill forces it. The last wait collects the process, so that a restart can reuse the
    // QProcess and the ports.
    m_process.closeWriteChannel();
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

bool DevServer::restart()
{
    const int port = m_port;
    const int socketPort = m_socketPort;
    stop();
    // Cleared after the copies are taken, so that a failed start reads as not running instead of
    // showing the old ports.
    m_port = m_socketPort = 0;
    // The token is added to a temporary list, so m_arguments stays as given and repeated restarts
    // don't pile up token arguments.
    start(port, socketPort, m_arguments + QStringList{QStringLiteral("--token"), m_token});
    return m_port == port && m_socketPort == socketPort;
}

QString DevServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString DevServer::socketBase() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_socketPort);
}

QJsonValue DevServer::control(const QString &action, const QJsonValue &body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(base() + QStringLiteral("/__control/") + action));
    QNetworkReply *reply = nullptr;
    // Undefined is not the same as null: a null body still makes a POST, with an empty object as
    // its content.
    if (body.isUndefined()) {
        reply = network.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const QJsonDocument document = body.isArray() ? QJsonDocument(body.toArray()) : QJsonDocument(body.toObject());
        reply = network.post(request, document.toJson(QJsonDocument::Compact));
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Other events of the test, such as timers and the app's own traffic, are handled while this
    // waits, so state may have changed when control() returns.
    loop.exec();
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    // A failed call or an answer that isn't JSON comes back as an empty object, which callers that
    // expect an array read as an empty list.
    return answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object());
}

QList<DevServer::Request> DevServer::requests()
{
    QList<Request> out;
    const QJsonArray requests = control(QStringLiteral("requests")).toArray();
    for (const QJsonValue &request : requests) {
        Request one{request[QStringLiteral("base")].toString(), request[QStringLiteral("method")].toString(),
            request[QStringLiteral("path")].toString(), {}};
        // Fields arrive as two-element arrays and are kept as a list of pairs, not a map, so
        // repeated names and their order survive.
        for (const QJsonValue &field : request[QStringLiteral("fields")].toArray())
            one.fields.append({field[0].toString(), field[1].toString()});
        out.append(one);
    }
    return out;
}

QList<DevServer::Fields> DevServer::posts(const QString &path)
{
    return received(path, QStringLiteral("api"));
}

QList<DevServer::Fields> DevServer::socketPosts(const QString &path)
{
    return received(path, QStringLiteral("socket"));
}

QList<DevServer::Fields> DevServer::received(const QString &path, const QString &base)
{
    QList<Fields> out;
    for (const Request &request : requests()) {
        // The base must match exactly, while the path is compared without regard to case. The log
        // is fetched anew on each call, so the result is a snapshot of that moment.
        if (request.base == base && request.path.compare(path, Qt::CaseInsensitive) == 0)
            out.append(request.fields);
    }
    return out;
}

QByteArray DevServer::settingsJson() const
{
    return QJsonDocument(
        QJsonObject{{QStringLiteral("BaseUrl"), QString(base() + QLatin1Char('/'))},
            {QStringLiteral("BaseSocketUrl"), socketBase()}, {QStringLiteral("TokenLoginHeader"), m_token},
            {QStringLiteral("AviatorToken"), m_aviatorToken}})
        .toJson();
}
