#pragma once

#include <QJsonValue>
#include <QProcess>
#include <QString>

// The development server in a child process on a free loopback port, with its
// control endpoint. It stops with this object, and by itself if the test dies.
class DevServer
{
public:
    explicit DevServer(const QStringList &arguments = {});
    ~DevServer();

    bool running() const { return m_port != 0; }
    // Stops the server and starts a fresh one on the same port with the same
    // application token: every session, seat and round is gone.
    bool restart();
    int port() const { return m_port; }
    QString base() const;
    QString token() const { return m_token; }
    QString mobile() const { return m_mobile; }
    QString password() const { return m_password; }
    QString otp() const { return m_otp; }

    // A control call: GET when body is undefined, POST otherwise.
    QJsonValue control(const QString &action, const QJsonValue &body = QJsonValue::Undefined);
    // The form posts the server received on path, oldest first, as name/value arrays.
    QList<QList<QPair<QString, QString>>> posts(const QString &path);
    // Writes the installation settings that point a client at this server.
    QByteArray settingsJson() const;

private:
    void start(const QString &port, const QStringList &arguments);
    void stop();

    QStringList m_arguments;
    QProcess m_process;
    int m_port = 0;
    QString m_token, m_mobile, m_password, m_otp, m_aviatorToken;
};
