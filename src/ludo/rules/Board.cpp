/*
 * Answers questions about the board without changing it: which cell a position is, which moves are
 * legal and how they score. cellOf() maps a seat's own route onto the shared cells, and the other
 * checks build on it. canMove() is the single gate for legality, used by legalPawns() here and by
 * move().
 */
#include "Board.h"

#include <QStringList>

namespace ludo {

namespace {

// 52 / 4 gives 13 cells per quadrant, and 57 - 52 + 1 gives 6 column cells with home.
constexpr int QuadrantSpan = RingCells / Quadrants;
constexpr int ColumnCells = RouteLength - RingCells + 1; // 51 to 56
constexpr int SafeAfterStart = 8;

} // namespace

int SeatPawns::pawnsHome() const
{
    int count = 0;
    for (const Pawn &pawn : pawns)
        count += pawn.position == HomePosition ? 1 : 0;
    return count;
}

// A seat is an index into this list, not a quadrant: {0, 2} makes seats 0 and 1. There are 52 + 4
// * 6 = 76 cells, all empty because every pawn starts in base.
Board::Board(Mode mode, const QList<int> &quadrants) : m_mode(mode), m_cells(RingCells + Quadrants * ColumnCells)
{
    for (int quadrant : quadrants) {
        SeatPawns seat;
        seat.quadrant = quadrant;
        m_seats.append(seat);
    }
}

int Board::cellOf(int seat, int position) const
{
    if (position < 0 || position >= RouteLength)
        return -1;
    const int quadrant = m_seats.at(seat).quadrant;
    // In quadrant 1, position 45 is (13 + 45) % 52 = cell 6, and position 53 is 52 + 6 + 2 = cell
    // 60.
    if (position < RingCells - 1)
        return (quadrant * QuadrantSpan + position) % RingCells;
    return RingCells + quadrant * ColumnCells + (position - (RingCells - 1));
}

bool Board::isSafe(int cell)
{
    if (cell >= RingCells)
        return (cell - RingCells) % ColumnCells == ColumnCells - 1; // home only
    // The start cell of each quadrant and the cell 8 after it: cell 21 is safe, as 21 % 13 is 8.
    const int offset = cell % QuadrantSpan;
    return offset == 0 || offset == SafeAfterStart;
}

int Board::stepsFor(PawnRef ref, int roll) const
{
    // A joint walks half the roll, so a 6 moves both pawns 3 cells; canMove() refuses odd rolls.
    return pawn(ref).inJoint() ? roll / 2 : roll;
}

bool Board::canMove(PawnRef ref, int roll) const
{
    if (ref.seat < 0 || ref.seat >= seatCount() || ref.pawn < 0 || ref.pawn >= PawnsPerSeat || roll < 1 || roll > 6)
        return false;
    const Pawn &mover = pawn(ref);
    if (mover.inBase())
        return roll == 6;
    if (mover.inJoint() && roll % 2 != 0)
        return false;
    const int steps = stepsFor(ref, roll);
    const int dest = mover.position + steps;
    if (dest <= HomePosition) {
        // Comes before the path loop, which also covers the destination and would refuse a joint
        // landing on another seat's joint.
        const QList<PawnRef> &there = pawnsOn(cellOf(ref.seat, dest));
        if (there.size() == 2 && pawn(there.first()).inJoint())
            return mover.inJoint() && there.first().seat != ref.seat;
    }
    // Capped at home because cellOf() gives -1 beyond it, which is no valid index for pawnsOn().
    for (int position = mover.position + 1; position <= std::min(dest, HomePosition); ++position) {
        const QList<PawnRef> &cell = pawnsOn(cellOf(ref.seat, position));
        if (cell.size() >= 2 && pawn(cell.first()).inJoint())
            return false; // a joint blocks every pawn, its owner's too
    }
    if (mover.position == HomePosition || dest > HomePosition)
        return false;
    // Up to position 50 the pawn stays on the ring. From 51 on it enters the home column, which
    // homeLock keeps shut until the seat's first capture.
    if (dest <= HomePosition - 6)
        return true;
    return !m_mode.homeLock || m_seats.at(ref.seat).canEnterHome;
}

QList<int> Board::legalPawns(int seat, int roll) const
{
    QList<int> legal;
    for (int index = 0; index < PawnsPerSeat; ++index)
        if (canMove({seat, index}, roll))
            legal.append(index);
    return legal;
}

// The first matching case wins, so the order of the checks ranks them. The move is expected to be
// legal, since blocked paths are not looked at here.
int Board::moveScore(PawnRef ref, int roll) const
{
    const Pawn &mover = pawn(ref);
    if (mover.inBase())
        return roll == 6 ? 300 : 0;
    // With home open in Quick mode every pawn out of base scores the same, and the cases below are
    // not reached.
    if (m_mode.kind == ModeKind::Quick && m_seats.at(ref.seat).canEnterHome)
        return 500;
    const int dest = mover.position + stepsFor(ref, roll);
    if (dest == HomePosition)
        return 1000;
    const int destCell = cellOf(ref.seat, dest);
    const bool fromSafe = isSafe(cellOf(ref.seat, mover.position));
    // Only a step from danger to safety counts. From cell 8 a 5 leads to cell 13, also safe, so an
    // empty cell there ends at -100.
    if (!fromSafe && destCell >= 0 && isSafe(destCell))
        return 400;
    if (destCell >= 0) {
        const QList<PawnRef> &there = pawnsOn(destCell);
        // The whole cell is searched first, so joining an own pawn outranks meeting an opponent.
        for (const PawnRef &other : there)
            if (other.seat == ref.seat)
                return 700;
        if (!there.isEmpty())
            return 500;
    }
    return fromSafe ? -100 : 0;
}

// A seat reads like "5j 5j -1 56 open": two pawns in a joint, one in base, one home, and the home
// column unlocked.
QString Board::describe() const
{
    QStringList lines;
    for (int seat = 0; seat < seatCount(); ++seat) {
        QStringList pawns;
        for (const Pawn &pawn : m_seats.at(seat).pawns)
            pawns << QString::number(pawn.position) + (pawn.inJoint() ? QStringLiteral("j") : QString());
        lines << pawns.join(QLatin1Char(' ')) + (m_seats.at(seat).canEnterHome ? QStringLiteral(" open") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace ludo
