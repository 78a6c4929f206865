/*
 * Registers handlers for the relay's events and turns them into the service's signals. open()
 * calls bind() for each new namespace; where an event changes the room, lobby or flags, the
 * handler stores that before it emits, so slots read the new state. onReady() either announces the
 * connection or asks for a held seat, and onJoined() finishes both a new join and a rejoin.
 * m_rejoining tells the two apart, and m_lastSeq keeps game events in order.
 */
#include "RoomRecords.h"
#include "SocketRoomService.h"
#include "socketio/SocketNamespace.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRooms)

// What the relay tells this device, turned into the service's notices.

namespace ludo {

namespace {

// Handlers read the first argument only; a missing or non-object one becomes an empty object,
// whose fields read as defaults.
QJsonObject argument(const QJsonArray &args)
{
    return args.isEmpty() ? QJsonObject() : args.first().toObject();
}

QString message(const QJsonArray &args)
{
    return argument(args).value(QStringLiteral("message")).toString();
}

} // namespace

void SocketRoomService::bind()
{
    SocketNamespace *space = m_space;
    const auto on = [space](const char *event, std::function<void(const QJsonArray &)> handler) {
        space->on(QString::fromLatin1(event), std::move(handler));
    };
    connect(space, &SocketNamespace::disconnected, this, [this] {
        // m_inRoom and m_room stay as they are, because onReady() needs them to ask for the seat
        // again when the link returns.
        m_connected = false;
        emit disconnected();
    });
    connect(space, &SocketNamespace::connectError, this, [this](const QString &why) {
        qCWarning(lcRooms) << "room service refused the connection:" << why;
        emit disconnected();
    });
    on("ready", [this](const QJsonArray &) { onReady(); });
    on("lobby_joined", [this](const QJsonArray &) { emit lobbyJoined(); });
    on("lobby_left", [this](const QJsonArray &) { emit lobbyLeft(); });
    on("lobby", [this](const QJsonArray &args) {
        m_lobby = records::lobby(argument(args));
        emit lobbyChanged();
    });
    on("created", [this](const QJsonArray &args) {
        m_room = {};
        m_room.name = argument(args).value(QStringLiteral("name")).toString();
        emit roomCreated();
    });
    on("joined", [this](const QJsonArray &args) { onJoined(argument(args)); });
    on("create_failed", [this](const QJsonArray &args) { emit createFailed(message(args)); });
    on("random_failed", [this](const QJsonArray &) { emit randomJoinFailed(); });
    on("join_failed", [this](const QJsonArray &args) {
        if (m_rejoining) { // the seat is gone: the room is left for good
            // All state is cleared before either signal, so slots already find inRoom() false.
            m_rejoining = false;
            m_inRoom = false;
            m_room = {};
            emit joinFailed(message(args));
            emit roomLeft();
            return;
        }
        emit joinFailed(message(args));
    });
    on("player_entered", [this](const QJsonArray &args) {
        const RoomPlayer player = records::player(argument(args));
        // Actor 0 stands for nobody in player(), so only positive numbers may enter the list.
        if (!m_inRoom || player.actor <= 0)
            return;
        m_room.players.append(player);
        emit playerEntered(player);
    });
    on("player_changed", [this](const QJsonArray &args) {
        const RoomPlayer changed = records::player(argument(args));
        for (RoomPlayer &player : m_room.players)
            if (player.actor == changed.actor)
                player.nickname = changed.nickname;
    });
    on("player_left", [this](const QJsonArray &args) {
        const int actor = argument(args).value(QStringLiteral("actor")).toInt();
        for (qsizetype i = 0; i < m_room.players.size(); ++i) {
            if (m_room.players.at(i).actor == actor) {
                // Taken out before the signal, so others() no longer lists the player. The return
                // matters too: a slot may have changed the list being walked.
                const RoomPlayer gone = m_room.players.takeAt(i);
                emit playerLeft(gone);
                return;
            }
        }
    });
    on("master", [this](const QJsonArray &args) {
        m_room.master = argument(args).value(QStringLiteral("actor")).toInt();
        emit masterChanged(m_room.master);
    });
    on("room_changed", [this](const QJsonArray &args) {
        const QJsonObject state = argument(args);
        // An absent field keeps its current value: a notice with only open leaves visible
        // untouched.
        m_room.open = state.value(QStringLiteral("open")).toBool(m_room.open);
        m_room.visible = state.value(QStringLiteral("visible")).toBool(m_room.visible);
        emit roomPropertiesChanged();
    });
    on("left", [this](const QJsonArray &) { onLeft(); });
    on("event", [this](const QJsonArray &args) { onEvent(argument(args)); });
    on("chat_private", [this](const QJsonArray &args) {
        const QJsonObject note = argument(args);
        emit privateMessage(
            note.value(QStringLiteral("from")).toString(), note.value(QStringLiteral("message")).toString());
    });
    on("chat_status", [this](const QJsonArray &args) {
        const QJsonObject note = argument(args);
        emit statusUpdate(note.value(QStringLiteral("user")).toString(), note.value(QStringLiteral("status")).toInt());
    });
}

void SocketRoomService::onReady()
{
    m_connected = true;
    // A link that came back while in a room takes its held seat again.
    if (m_rejoining || m_inRoom) {
        m_rejoining = true;
        // The number of the last accepted event goes along with the seat. connectedToMaster is not
        // emitted on this path.
        send(QStringLiteral("rejoin"),
            {{QStringLiteral("name"), m_room.name}, {QStringLiteral("actor"), m_room.actor},
                {QStringLiteral("seq"), m_lastSeq}});
        return;
    }
    emit connectedToMaster();
}

void SocketRoomService::onJoined(const QJsonObject &state)
{
    const bool back = m_rejoining;
    m_rejoining = false;
    // Copied first, since the next line replaces the list that the comparison below needs.
    const QList<RoomPlayer> before = m_room.players;
    m_room = records::room(state);
    m_inRoom = true;
    if (!back) {
        // A new room starts its count again; a rejoin keeps m_lastSeq, so events already delivered
        // are dropped and later ones pass.
        m_lastSeq = 0;
        emit roomJoined();
        return;
    }
    // Whoever went while the link was down is gone from the room it came back
    // to. They are told gone after the events missed meanwhile, which the
    // relay sends right behind this notice.
    QList<RoomPlayer> gone;
    // With actors 1, 2 and 3 before, own actor 1, and only 1 and 3 now, just 2 is collected. The
    // this-> is needed because the loop variable hides player().
    for (const RoomPlayer &player : before)
        if (player.actor != m_room.actor && this->player(player.actor).actor == 0)
            gone.append(player);
    if (gone.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, gone, name = m_room.name] {
            // By the time this queued call runs the room may have been left or replaced, and the
            // list would then name strangers.
            if (!m_inRoom || m_room.name != name)
                return;
            for (const RoomPlayer &player : gone)
                emit playerLeft(player);
        },
        Qt::QueuedConnection);
}

void SocketRoomService::onEvent(const QJsonObject &event)
{
    const int seq = event.value(QStringLiteral("seq")).toInt();
    const QJsonValue code = event.value(QStringLiteral("code"));
    // After event 7, events 8 or 10 are accepted but 5 or 7 are dropped, so gaps pass and repeats
    // do not. A missing seq reads as 0 and fails too, since m_lastSeq never goes below 0.
    if (!m_inRoom || seq <= m_lastSeq || !code.isDouble()) {
        qCWarning(lcRooms) << "room event dropped: out of order or malformed";
        return;
    }
    m_lastSeq = seq;
    emit eventReceived(code.toInt(), wire::Content::fromJson(event.value(QStringLiteral("content"))),
        event.value(QStringLiteral("sender")).toInt());
}

void SocketRoomService::onLeft()
{
    // Read before the reset: roomLeft goes out only if a room was held, connectedToMaster in
    // either case.
    const bool was = m_inRoom;
    m_inRoom = false;
    m_room = {};
    if (was)
        emit roomLeft();
    emit connectedToMaster();
}

} // namespace ludo
