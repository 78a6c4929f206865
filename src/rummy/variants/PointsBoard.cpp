#include "PointsBoard.h"

namespace points {

// A deal ends when a player's column repeats: the rows list every player of
// one deal before the next deal's.
Board board(const QList<Row> &rows, const QString &cell)
{
    Board b;
    QStringList ids;
    for (const Row &row : rows) {
        if (!ids.contains(row.user_id)) {
            ids.append(row.user_id);
            b.headers.append(QStringLiteral("Player %1 ").arg(ids.size()) + row.name);
        }
    }
    QStringList deal;
    for (const Row &row : rows) {
        const qsizetype column = ids.indexOf(row.user_id);
        if (deal.isEmpty() || !deal.at(column).isEmpty()) {
            if (!deal.isEmpty())
                b.cells.append(deal);
            deal = QStringList(ids.size(), QString());
        }
        deal[column] = cell.arg(row.total_points, row.points);
    }
    if (!deal.isEmpty())
        b.cells.append(deal);
    return b;
}

} // namespace points
