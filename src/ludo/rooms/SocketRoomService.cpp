/*
 * Opens and closes the socket link and turns the service's calls into events for the relay. Most
 * calls only pass through send(); their results come back later through the handlers that bind()
 * installs. connectAs() stores the credentials, and open() builds a new manager from them, also
 * for rejoin(). A suspended app keeps its link until a timer runs out, after which resumed()
 * reconnects and reclaims the seat from the saved room.
 */
#include "SocketRoomService.h"

#include "RoomRecords.h"
#include "socketio/SocketManager.h"
#include "socketio/SocketNamespace.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRooms, "cardroom.ludo.rooms")

namespace ludo {

namespace {

const QString Namespace = QStringLiteral("/ludo_rooms");

} // namespace

SocketRoomService::SocketRoomService(const QUrl &base, Clock &clock, Random &random, QObject *parent)
    : RoomService(parent), m_base(base), m_clock(clock), m_random(random)
{
    // Without a GUI application object there are no state changes to follow, and suspended() and
    // resumed() run only when called directly.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationSuspended)
                suspended();
            else if (state == Qt::ApplicationActive)
                resumed();
        });
    }
}

SocketRoomService::~SocketRoomService()
{
    if (m_manager)
        m_manager->close();
}

void SocketRoomService::connectAs(
    const QString &userId, const QString &username, const QString &token, const QString &version)
{
    // Kept as a member so that rejoin() can open a new link without asking the caller again.
    m_auth = {{QStringLiteral("user_id"), userId}, {QStringLiteral("username"), username},
        {QStringLiteral("token"), token}, {QStringLiteral("version"), version}};
    m_nickname = username;
    open();
}

void SocketRoomService::open()
{
    if (m_manager)
        m_manager->close();
    // m_inRoom, m_room and m_rejoining are left alone here; onReady() decides from them whether to
    // take a seat back.
    m_connected = false;
    m_manager = std::make_unique<SocketManager>(m_base, m_clock, m_random);
    m_space = m_manager->socket(Namespace);
    m_space->setAuth(m_auth);
    // Each manager has its own namespace, so the handlers are installed anew, and before the link
    // opens so that no notice arrives unheard.
    bind();
    m_manager->open();
}

void SocketRoomService::disconnectAll()
{
    m_rejoining = false;
    if (m_manager) {
        m_manager->close();
        // Deletion waits for the event loop, so the manager outlives this call even when one of
        // its own handlers led here.
        m_manager.release()->deleteLater();
    }
    m_space = nullptr;
    // Read after close(): if closing already reported the loss, this is false and no second
    // disconnected is queued.
    const bool was = m_connected;
    m_connected = false;
    m_inRoom = false;
    m_room = {};
    m_lobby.clear();
    if (was)
        QMetaObject::invokeMethod(this, &RoomService::disconnected, Qt::QueuedConnection);
}

void SocketRoomService::rejoin()
{
    if (m_auth.isEmpty())
        return;
    // With no room name this is a plain reconnect that ends in connectedToMaster.
    m_rejoining = !m_room.name.isEmpty();
    open();
}

void SocketRoomService::send(const QString &event, const QJsonObject &argument)
{
    // After disconnectAll() there is no namespace, and events are dropped silently rather than
    // held for later.
    if (m_space)
        m_space->emitEvent(event, argument);
}

void SocketRoomService::setNickname(const QString &nickname)
{
    m_nickname = nickname;
    // The next open() signs in with this name instead of the one given to connectAs().
    m_auth.insert(QStringLiteral("username"), nickname);
    send(QStringLiteral("nickname"), {{QStringLiteral("nickname"), nickname}});
}

void SocketRoomService::setPlayerId(const QString &userId)
{
    send(QStringLiteral("player_id"), {{QStringLiteral("id"), userId}});
}

void SocketRoomService::joinLobby()
{
    send(QStringLiteral("join_lobby"));
}
void SocketRoomService::leaveLobby()
{
    send(QStringLiteral("leave_lobby"));
}
void SocketRoomService::createRoom(const RoomOptions &options)
{
    send(QStringLiteral("create"), records::options(options));
}
void SocketRoomService::joinRoom(const QString &name)
{
    send(QStringLiteral("join"), {{QStringLiteral("name"), name}});
}

void SocketRoomService::joinRandom(const QVariantMap &expected)
{
    send(QStringLiteral("join_random"), {{QStringLiteral("expected"), QJsonObject::fromVariantMap(expected)}});
}

void SocketRoomService::leaveRoom()
{
    // Only the intent to rejoin ends here; m_inRoom stays set until the relay answers and onLeft()
    // runs.
    m_rejoining = false;
    send(QStringLiteral("leave"));
}

void SocketRoomService::closeAndHide()
{
    send(QStringLiteral("set_room"), {{QStringLiteral("open"), false}, {QStringLiteral("visible"), false}});
}

void SocketRoomService::raise(int code, const wire::Content &content)
{
    if (!m_inRoom)
        return;
    send(QStringLiteral("raise"), {{QStringLiteral("code"), code}, {QStringLiteral("content"), content.toJson()}});
}

void SocketRoomService::chatConnect()
{
    // Chat shares the room link, so nothing is opened. The answer is queued to keep the promise
    // that notices never arrive inside the call.
    QMetaObject::invokeMethod(this, &RoomService::chatConnected, Qt::QueuedConnection);
}

void SocketRoomService::chatSubscribe(const QStringList &channels)
{
    QMetaObject::invokeMethod(
        this, [this, channels] { emit chatSubscribed(channels); }, Qt::QueuedConnection);
}

void SocketRoomService::setChatStatus(int status)
{
    send(QStringLiteral("chat_status"), {{QStringLiteral("status"), status}});
}

void SocketRoomService::sendPrivate(const QString &to, const QString &message)
{
    send(QStringLiteral("chat_private"), {{QStringLiteral("to"), to}, {QStringLiteral("message"), message}});
}

void SocketRoomService::suspended()
{
    // Cancelled first, so a second suspension restarts the wait instead of leaving two timers
    // running.
    m_clock.cancel(m_backgroundTicket);
    m_backgroundTicket = m_clock.schedule(m_backgroundMs, this, [this] {
        // Must be read before disconnectAll(), which gives the manager up; if there was no link,
        // resumed() will not open one.
        m_wentAway = m_manager != nullptr;
        // disconnectAll() wipes m_room, but rejoin() needs its name and onReady() its actor
        // number, so a copy is put back afterwards.
        const RoomState room = m_room;
        disconnectAll();
        m_room = room; // kept for the rejoin
    });
}

void SocketRoomService::resumed()
{
    // A return before the timer fires only cancels it, and the link was never closed.
    m_clock.cancel(m_backgroundTicket);
    if (m_wentAway) {
        m_wentAway = false;
        rejoin();
    }
}

} // namespace ludo
