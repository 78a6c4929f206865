/*
 * Ties the room service, the match record and the manager together, and keeps board events that
 * come in while no board is attached. Signals of the room fill m_held until attachBoard() hands
 * the list over; from then on the board has to listen for itself, until detachBoard() turns the
 * holding on again.
 */
#include "LudoSession.h"

#include "Configuration.h"
#include "Services.h"
#include "SocketRoomService.h"

#include <utility>

namespace ludo {

LudoSession::LudoSession(Services &services, QObject *parent)
    : LudoSession(services,
        std::make_unique<SocketRoomService>(services.config.settings().BaseSocketUrl, services.clock, services.random),
        parent)
{ }

LudoSession::LudoSession(Services &services, std::unique_ptr<RoomService> rooms, QObject *parent)
    : QObject(parent), m_services(services), m_rooms(std::move(rooms))
{
    // Slots 0 to 2 are written by index later, so the list needs its three entries from the start.
    m_match.opponentAvatars = QStringList(3);
    m_manager = std::make_unique<RoomServiceManager>(services, *m_rooms, m_match);
    RoomService &room = *m_rooms;
    connect(&room, &RoomService::eventReceived, this, [this](int code, const wire::Content &content, int actor) {
        if (!m_boardUp
            && (code == wire::BoardReady || (code >= wire::Rolled && code <= wire::Numbers53) || code == wire::TurnEnded
                || code == wire::Finished || code == wire::ChatText || code == wire::ChatEmoji))
            m_held.append({code, content, actor});
    });
    connect(&room, &RoomService::playerLeft, this, [this](const RoomPlayer &player) {
        if (!m_boardUp)
            m_held.append({0, {}, player.actor});
    });
    // A change of room empties the list, or the next board would replay rolls and moves of the
    // room before.
    const auto forget = [this] { m_held.clear(); };
    connect(&room, &RoomService::roomJoined, this, forget);
    connect(&room, &RoomService::roomCreated, this, forget);
    connect(&room, &RoomService::roomLeft, this, forget);
}

QList<LudoSession::Held> LudoSession::attachBoard()
{
    m_boardUp = true;
    return std::exchange(m_held, {});
}

LudoSession::~LudoSession()
{
    m_manager.reset(); // before the room service it listens to
}

} // namespace ludo
