#pragma once

#include <QList>
#include <QPointF>

// Where things stand on the drawn board: a square of 15 by 15 cells, the
// own seat's base at the bottom left and the others clockwise from it. The
// points are cell centres in cell units, (0, 0) the top left corner.
namespace ludo::geometry {

inline constexpr int GridCells = 15;

// A route position of the seat drawn at `corner` (0 to 3): -1 is the base
// spot of `pawn`, 0 to 50 the ring, 51 to 55 the home column, 56 home.
QPointF point(int corner, int position, int pawn);
// The ring's 52 cells clockwise from the start of corner 0.
QPointF ringCell(int index);
bool ringSafe(int index);
// The home column's five cells of a corner.
QList<QPointF> homeColumn(int corner);

} // namespace ludo::geometry
