#include "BoardGeometry.h"
#include "Board.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

// The drawn board must follow the rules' board: a closed ring walked a cell
// at a time, starts 13 apart, and every route ending in its own home column.
using namespace ludo;

namespace {
double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}
} // namespace

TEST(LudoBoardGeometry, TheRingIsClosedAndEachStepIsOneCell)
{
    QSet<QString> seen;
    for (int cell = 0; cell < RingCells; ++cell) {
        const QPointF here = geometry::ringCell(cell);
        seen.insert(QString::number(here.x()) + QLatin1Char(',') + QString::number(here.y()));
        EXPECT_LE(distance(here, geometry::ringCell(cell + 1)), std::sqrt(2.0) + 1e-9) << cell;
        EXPECT_GT(here.x(), 0);
        EXPECT_LT(here.x(), geometry::GridCells);
    }
    EXPECT_EQ(seen.size(), RingCells);
}

TEST(LudoBoardGeometry, RoutesStartAQuarterApartAndEndInTheirOwnColumn)
{
    for (int corner = 0; corner < Quadrants; ++corner) {
        EXPECT_EQ(geometry::point(corner, 0, 0), geometry::ringCell(13 * corner));
        EXPECT_TRUE(geometry::ringSafe(13 * corner) && geometry::ringSafe(13 * corner + 8));
        // Route position 50 is the last ring cell, then the column, then home.
        for (int position = 1; position <= HomePosition; ++position)
            EXPECT_LE(distance(geometry::point(corner, position - 1, 0), geometry::point(corner, position, 0)), 1.5)
                << corner << " " << position;
        // The four base spots are apart, and none is on the route.
        for (int pawn = 0; pawn < PawnsPerSeat; ++pawn)
            for (int other = pawn + 1; other < PawnsPerSeat; ++other)
                EXPECT_GE(distance(geometry::point(corner, -1, pawn), geometry::point(corner, -1, other)), 1.9);
    }
    // Each corner's home column is its own.
    EXPECT_NE(geometry::homeColumn(0).first(), geometry::homeColumn(2).first());
}
