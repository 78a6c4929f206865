#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class SocketManager;
namespace socketio {
struct Packet;
}

// One namespace of a SocketManager's connection; the manager owns it. It joins
// whenever the connection opens, until it leaves, the server refuses it or the
// server sends it away. See SocketManager.h for the whole picture.
class SocketNamespace final : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QJsonArray &args)>;
    // The first argument as UTF-8: a string's text, anything else as JSON.
    using TextHandler = std::function<void(const QByteArray &first)>;

    QString name() const { return m_name; }
    bool isConnected() const { return m_connected; }
    QString sid() const { return m_sid; }

    // Sent with every connect request of this namespace; set it before the
    // connection opens.
    void setAuth(const QJsonObject &auth) { m_auth = auth; }

    // Handlers of one event run in the order they were added.
    void on(const QString &event, Handler handler);
    // The first argument as it came: a string as its text, anything else
    // as JSON, nothing as empty text; read from the frame without a copy in
    // another encoding, it goes to json::parse as it is.
    void onText(const QString &event, TextHandler handler);

    // Sent at once while connected, else kept and sent when the namespace
    // connects. Dropped once the namespace has left or was refused.
    void emitEvent(const QString &event);
    void emitEvent(const QString &event, const QJsonValue &argument);
    // An argument already written as JSON, sent as it stands: a record whose
    // keys reach the peer in their own order.
    void emitJson(const QString &event, const QString &json);

    // Leaves the namespace for good; disconnected() follows if it was connected.
    void disconnect();

signals:
    void connected(const QString &sid);
    void disconnected();
    void connectError(const QString &message);

private:
    friend class SocketManager;
    SocketNamespace(SocketManager &manager, const QString &name);

    bool wantsToJoin() const { return m_joining; }
    void join();
    void receive(const socketio::Packet &packet);
    void dispatch(const socketio::Packet &packet);
    void lose();
    void fail(const QString &message);
    void forget();
    void sendPacket(const QString &packet);

    SocketManager &m_manager;
    QString m_name;
    QJsonObject m_auth;
    bool m_joining = true;
    bool m_connected = false;
    QString m_sid;
    QStringList m_unsent;
    struct Entry
    {
        Handler handler;
        TextHandler text;
    };
    std::map<QString, std::vector<Entry>> m_handlers;
};
