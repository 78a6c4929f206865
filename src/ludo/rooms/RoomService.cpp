/*
 * Looks up players by actor number in the room the derived service currently holds.
 */
#include "RoomService.h"

namespace ludo {

QList<RoomPlayer> RoomService::others() const
{
    QList<RoomPlayer> list;
    for (const RoomPlayer &player : room().players)
        if (player.actor != room().actor)
            list.append(player);
    return list;
}

RoomPlayer RoomService::player(int actor) const
{
    for (const RoomPlayer &player : room().players)
        if (player.actor == actor)
            return player;
    // Actor 0 in this default means nobody was found; onJoined() tests for it.
    return {};
}

} // namespace ludo
