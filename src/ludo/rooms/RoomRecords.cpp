/*
 * Turns the relay's JSON objects into room structs, and room options into JSON. The readers report
 * no error: a missing or wrongly typed field becomes zero, empty or, for the flags, true, so even
 * an empty object yields a complete struct.
 */
#include "RoomRecords.h"

#include <QJsonArray>

namespace ludo::records {

RoomPlayer player(const QJsonObject &object)
{
    return {object.value(QStringLiteral("actor")).toInt(), object.value(QStringLiteral("nickname")).toString(),
        object.value(QStringLiteral("user_id")).toString()};
}

RoomState room(const QJsonObject &object)
{
    RoomState state;
    state.name = object.value(QStringLiteral("name")).toString();
    state.max = object.value(QStringLiteral("max")).toInt();
    // A record without this flag counts as open; an explicit false is needed to close the room.
    state.open = object.value(QStringLiteral("open")).toBool(true);
    state.visible = object.value(QStringLiteral("visible")).toBool(true);
    state.props = object.value(QStringLiteral("props")).toObject().toVariantMap();
    state.actor = object.value(QStringLiteral("actor")).toInt();
    state.master = object.value(QStringLiteral("master")).toInt();
    // An entry that is no object still adds a player, with actor 0 and empty strings.
    for (const QJsonValue &value : object.value(QStringLiteral("players")).toArray())
        state.players.append(player(value.toObject()));
    return state;
}

QList<LobbyRoom> lobby(const QJsonObject &object)
{
    QList<LobbyRoom> rooms;
    for (const QJsonValue &value : object.value(QStringLiteral("rooms")).toArray()) {
        const QJsonObject room = value.toObject();
        // Here players is a number, while room() reads an array under the same key.
        rooms.append({room.value(QStringLiteral("name")).toString(), room.value(QStringLiteral("players")).toInt(),
            room.value(QStringLiteral("max")).toInt(), room.value(QStringLiteral("open")).toBool(true),
            room.value(QStringLiteral("props")).toObject().toVariantMap()});
    }
    return rooms;
}

QJsonObject options(const RoomOptions &options)
{
    QJsonObject object{{QStringLiteral("max"), options.max},
        {QStringLiteral("props"), QJsonObject::fromVariantMap(options.props)},
        {QStringLiteral("listed"), QJsonArray::fromStringList(options.listed)}};
    // An unnamed room gets no name key at all, rather than an empty string.
    if (!options.name.isEmpty())
        object.insert(QStringLiteral("name"), options.name);
    return object;
}

} // namespace ludo::records
