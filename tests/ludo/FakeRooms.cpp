/*
 * Passes raises and departures from one room to the others as callbacks scheduled on the clock, so
 * nothing arrives before the test advances it.
 */
#include "FakeRooms.h"

namespace ludo::fake {

Room::Room(Hub &hub, int actor) : m_hub(hub)
{
    m_state.actor = actor;
    hub.add(this);
}

void Room::raise(int code, const wire::Content &content)
{
    sent.append({code, content});
    m_hub.send(*this, code, content);
}

void Room::leaveRoom()
{
    m_hub.left(*this);
}

void Hub::deliver(Room &to, std::function<void()> what)
{
    // Never earlier than the previous arrival at this room: a draw landing at 50 after an arrival
    // at 80 is moved to 80.
    const qint64 at = std::max(m_clock.now() + m_random.below(0, int(m_maxDelay) + 1), to.m_lastArrival);
    to.m_lastArrival = at;
    m_clock.schedule(at - m_clock.now(), &to, std::move(what));
}

void Hub::send(Room &from, int code, const wire::Content &content)
{
    for (Room *to : m_rooms)
        if (to != &from)
            deliver(*to, [to, code, content, actor = from.actor()] { emit to->eventReceived(code, content, actor); });
}

void Hub::left(Room &from)
{
    m_rooms.removeAll(&from);
    for (Room *to : m_rooms)
        deliver(*to, [to, actor = from.actor()] { emit to->playerLeft({actor, {}, {}}); });
}

} // namespace ludo::fake
