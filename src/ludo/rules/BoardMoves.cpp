/*
 * Changes the board: moves pawns, forms and dissolves joints and sends captured pawns back to
 * base. Each pawn is recorded twice, by its position and in the list of its cell, so take() must
 * run before a position changes and put() after it. move() walks the pawns, and arrive() then
 * applies the rules of the cell reached.
 */
#include "Board.h"

namespace ludo {

void Board::take(PawnRef ref)
{
    const int cell = cellOf(ref.seat, pawn(ref).position);
    if (cell >= 0)
        m_cells[cell].removeAll(ref);
}

void Board::put(PawnRef ref)
{
    const int cell = cellOf(ref.seat, pawn(ref).position);
    // A pawn in base has no cell, and a pawn already listed is not added again, which would
    // distort the counts in arrive().
    if (cell >= 0 && !m_cells.at(cell).contains(ref))
        m_cells[cell].append(ref);
}

MoveResult Board::move(PawnRef ref, int roll)
{
    MoveResult result;
    if (!canMove(ref, roll))
        return result;
    Pawn &mover = m_seats[ref.seat].pawns[size_t(ref.pawn)];
    // No take() is needed, since base has no cell. The 6 counts as one step, and the start cell is
    // safe, so arrive() neither captures nor joins there.
    if (mover.inBase()) {
        mover.position = 0;
        result.steps = 1;
        result.entered = true;
        arrive(ref, result, false);
        return result;
    }
    result.steps = stepsFor(ref, roll);
    // The pawn that was not chosen walks first; the chosen one arrives second
    // and settles the move for both.
    if (mover.inJoint()) {
        const PawnRef other{ref.seat, mover.partner};
        take(other);
        m_seats[ref.seat].pawns[size_t(other.pawn)].position += result.steps;
        put(other);
    }
    // Remembered now because arrive() dissolves a joint on a safe cell, and home is one;
    // reachedHome would otherwise count one pawn instead of two.
    const bool jointMove = mover.inJoint();
    take(ref);
    mover.position += result.steps;
    arrive(ref, result, jointMove);
    return result;
}

void Board::arrive(PawnRef ref, MoveResult &result, bool jointMove)
{
    put(ref);
    Pawn &mover = m_seats[ref.seat].pawns[size_t(ref.pawn)];
    const int cell = cellOf(ref.seat, mover.position);
    if (isSafe(cell)) {
        if (mover.inJoint()) {
            Pawn &other = m_seats[ref.seat].pawns[size_t(mover.partner)];
            other.partner = -1;
            other.leading = false;
            mover.partner = -1;
            mover.leading = false;
            result.jointDissolved = true;
        }
    } else {
        // A copy, because sendToBase() edits the cell's own list during the loop.
        const QList<PawnRef> standing = pawnsOn(cell);
        for (qsizetype i = standing.size() - 1; i >= 0; --i) {
            const PawnRef other = standing.at(i);
            // Capturing one pawn of a joint sends its partner too, so the partner may be gone from
            // the cell when its turn comes.
            if (other == ref || !pawnsOn(cell).contains(other))
                continue;
            if (other.seat == ref.seat) {
                // Once a partner is found the mover is in a joint, so a third pawn of the seat
                // stays single.
                if (m_mode.joints && !mover.inJoint()) {
                    Pawn &mate = m_seats[other.seat].pawns[size_t(other.pawn)];
                    mover.partner = other.pawn;
                    mover.leading = true;
                    mate.partner = ref.pawn;
                    mate.leading = false;
                    result.jointFormed = true;
                }
                continue;
            }
            qsizetype theirs = 0;
            for (const PawnRef &here : pawnsOn(cell))
                theirs += here.seat == other.seat ? 1 : 0;
            // Without joints, two pawns of one opponent on a cell protect each other and stay; a
            // lone one is captured.
            if (theirs == 1 || m_mode.joints) {
                m_seats[ref.seat].canEnterHome = true;
                sendToBase(other, &result.captured);
            }
        }
    }
    if (mover.position == HomePosition)
        result.reachedHome = jointMove ? 2 : 1;
}

void Board::sendToBase(PawnRef ref, QList<PawnRef> *sent)
{
    Pawn &target = m_seats[ref.seat].pawns[size_t(ref.pawn)];
    if (target.inBase())
        return;
    // Must come before the position changes, since take() finds the cell from it.
    take(ref);
    target.position = InBase;
    if (sent)
        sent->append(ref);
    const int partner = target.partner;
    target.partner = -1;
    target.leading = false;
    if (partner >= 0) {
        Pawn &other = m_seats[ref.seat].pawns[size_t(partner)];
        // Cleared before the recursion, so the partner's own call does not come back to this pawn.
        // The captured list gets this pawn first, then the partner.
        other.partner = -1;
        sendToBase({ref.seat, partner}, sent);
    }
}

void Board::clearSeat(int seat)
{
    for (int index = 0; index < PawnsPerSeat; ++index)
        sendToBase({seat, index});
}

} // namespace ludo
