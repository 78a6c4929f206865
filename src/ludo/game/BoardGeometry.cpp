#include "BoardGeometry.h"

#include "Board.h"

#include <array>

namespace ludo::geometry {

namespace {

constexpr int QuadrantSpan = RingCells / Quadrants;

// A quarter turn clockwise about the board's centre.
QPointF turn(QPointF p, int times)
{
    for (int i = 0; i < times % 4; ++i)
        p = QPointF(GridCells - p.y(), p.x());
    return p;
}

QPointF centre(int column, int row)
{
    return {column + 0.5, row + 0.5};
}

// Corner 0's thirteen ring cells: up the bottom arm from the start, out
// along the left arm, across its end.
const std::array<QPointF, QuadrantSpan> &firstQuarter()
{
    static const std::array<QPointF, QuadrantSpan> cells{centre(6, 13), centre(6, 12), centre(6, 11), centre(6, 10),
        centre(6, 9), centre(5, 8), centre(4, 8), centre(3, 8), centre(2, 8), centre(1, 8), centre(0, 8), centre(0, 7),
        centre(0, 6)};
    return cells;
}

} // namespace

QPointF ringCell(int index)
{
    const int cell = ((index % RingCells) + RingCells) % RingCells;
    return turn(firstQuarter().at(size_t(cell % QuadrantSpan)), cell / QuadrantSpan);
}

bool ringSafe(int index)
{
    return Board::isSafe(((index % RingCells) + RingCells) % RingCells);
}

QList<QPointF> homeColumn(int corner)
{
    QList<QPointF> cells;
    for (int row = 13; row >= 9; --row)
        cells.append(turn(centre(7, row), corner));
    return cells;
}

QPointF point(int corner, int position, int pawn)
{
    if (position < 0) {
        const QPointF spot(2.0 + 2.0 * (pawn % 2), 11.0 + 2.0 * ((pawn / 2) % 2));
        return turn(spot, corner);
    }
    if (position < RingCells - 1)
        return ringCell(corner * QuadrantSpan + position);
    if (position < HomePosition)
        return homeColumn(corner).at(position - (RingCells - 1));
    return turn(QPointF(7.5, 8.6), corner); // inside the corner's home triangle
}

} // namespace ludo::geometry
