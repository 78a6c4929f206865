#include "LudoSession.h"

#include "Configuration.h"
#include "Services.h"
#include "SocketRoomService.h"

namespace ludo {

LudoSession::LudoSession(Services &services, QObject *parent)
    : LudoSession(services,
        std::make_unique<SocketRoomService>(services.config.settings().BaseSocketUrl, services.clock, services.random),
        parent)
{ }

LudoSession::LudoSession(Services &services, std::unique_ptr<RoomService> rooms, QObject *parent)
    : QObject(parent), m_services(services), m_rooms(std::move(rooms))
{
    m_match.opponentAvatars = QStringList(3);
    m_manager = std::make_unique<RoomServiceManager>(services, *m_rooms, m_match);
}

LudoSession::~LudoSession()
{
    m_manager.reset(); // before the room service it listens to
}

} // namespace ludo
