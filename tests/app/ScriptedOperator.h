#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

#include <tuple>

// A loopback operator that answers each path with the replies a test queues
// (the last one repeats), and keeps the form fields of every post in order.
class ScriptedOperator : public QObject
{
public:
    using Fields = QList<QPair<QString, QString>>;

    ScriptedOperator();

    QUrl base() const;
    // A JSON reply, or an empty one: the connection is closed unanswered.
    void reply(const QString &path, const QByteArray &json) { m_replies[path].append(json); }
    void cut(const QString &path) { m_replies[path].append(QByteArray()); }
    // Drops the replies still queued on path and answers it with json from now on.
    void replyOnly(const QString &path, const QByteArray &json) { m_replies[path] = {json}; }
    void file(const QString &path, const QByteArray &body) { m_files.insert(path, body); }
    // Posts to a held path wait unanswered until it is released.
    void hold(const QString &path) { m_held.insert(path); }
    void release(const QString &path);
    QList<Fields> posts(const QString &path) const { return m_posts.value(path); }
    static QString value(const Fields &fields, const QString &name);
    // The field names in order, joined by commas.
    static QString names(const Fields &fields);

private:
    void answer(class QTcpSocket *socket);
    static void send(class QTcpSocket *socket, const QByteArray &body);

    QTcpServer m_server;
    QHash<QString, QList<QByteArray>> m_replies;
    QHash<QString, QByteArray> m_files;
    QHash<QString, QList<Fields>> m_posts;
    QSet<QString> m_held;
    QList<std::tuple<QString, QPointer<QTcpSocket>, QByteArray>> m_waiting;
};
