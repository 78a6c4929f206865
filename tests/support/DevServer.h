#pragma once

#include <QJsonValue>
#include <QProcess>
#include <QString>

// The development server in a child process with its control endpoint, on two
// free loopback ports as an operator has two bases: the API base and the socket
// server's base. It stops with this object, and by itself if the test dies.
class DevServer
{
public:
    using Fields = QList<QPair<QString, QString>>;
    // One request as the server logged it; base is "api" or "socket", the base it reached.
    struct Request
    {
        QString base, method, path;
        Fields fields;
    };

    explicit DevServer(const QStringList &arguments = {});
    ~DevServer();

    bool running() const { return m_port != 0; }
    // Stops the server and starts a fresh one on the same ports with the same
    // application token: every session, seat and round is gone.
    bool restart();
    // The API base (its port serves the control endpoint too) and the socket
    // server's base, both without a closing "/".
    int port() const { return m_port; }
    int socketPort() const { return m_socketPort; }
    QString base() const;
    QString socketBase() const;
    QString token() const { return m_token; }
    QString mobile() const { return m_mobile; }
    QString password() const { return m_password; }
    QString otp() const { return m_otp; }

    // A control call: GET when body is undefined, POST otherwise.
    QJsonValue control(const QString &action, const QJsonValue &body = QJsonValue::Undefined);
    // Every request either base received since the log was last cleared, oldest first.
    QList<Request> requests();
    // The form posts the API base received on path, oldest first, as name/value
    // arrays; socketPosts those that the socket server's base received.
    QList<Fields> posts(const QString &path);
    QList<Fields> socketPosts(const QString &path);
    // Writes the installation settings that point a client at this server.
    QByteArray settingsJson() const;

private:
    void start(int port, int socketPort, const QStringList &arguments);
    void stop();
    QList<Fields> received(const QString &path, const QString &base);

    QStringList m_arguments;
    QProcess m_process;
    int m_port = 0;
    int m_socketPort = 0;
    QString m_token, m_mobile, m_password, m_otp, m_aviatorToken;
};
