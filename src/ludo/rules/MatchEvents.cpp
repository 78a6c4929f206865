#include "Match.h"

// The other devices' events. A device only speaks for its own player, and
// only while that player is to move; everything else is dropped unchanged.

namespace ludo {

bool Match::acceptRoll(int actor, int seat, int value)
{
    if (m_over || seat != m_current || seat == m_me || seatOfActor(actor) != seat || value < 1 || value > 6)
        return false;
    // The six rule holds for every device: the third six in a row moves
    // nothing, so a move sent after it is dropped like any impossible one.
    m_sixes = value == 6 ? m_sixes + 1 : 0;
    m_roll = m_sixes == 3 ? 0 : value;
    return true;
}

Moved Match::acceptMove(int actor, int pawn, int seat, int steps)
{
    if (m_over || seat != m_current || seat == m_me || seatOfActor(actor) != seat || steps != m_roll)
        return {};
    return apply(pawn, false);
}

bool Match::acceptPass(int actor, int seat)
{
    if (m_over || seat != m_current || seat == m_me || seatOfActor(actor) != seat || hasLeft(seat) || activeCount() < 2)
        return false;
    advanceFrom(seat);
    return true;
}

bool Match::acceptToBase(int actor, int seat, int pawn)
{
    if (m_over || seat == m_me || seatOfActor(actor) != seat || pawn < 0 || pawn >= PawnsPerSeat
        || m_board.pawn({seat, pawn}).inBase())
        return false;
    m_board.sendToBase({seat, pawn});
    return true;
}

Effects Match::acceptFinish(int actor)
{
    const int seat = seatOfActor(actor);
    if (seat < 0 || seat == m_me || !isActive(seat))
        return {};
    return finishSeat(seat);
}

Effects Match::playerLeft(int actor)
{
    const int seat = seatOfActor(actor);
    if (seat < 0 || seat == m_me || m_left.contains(seat))
        return {};
    const bool finished = m_finished.contains(seat);
    m_left.append(seat);
    if (!finished) {
        m_board.clearSeat(seat);
        if (seat == m_current && activeCount() >= 2)
            advanceFrom(seat);
    }
    return checkEnd();
}

} // namespace ludo
