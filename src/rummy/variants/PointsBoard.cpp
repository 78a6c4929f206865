/*
 * Turns a flat list of points rows into a table with one column per player. The columns are fixed
 * first, from the ids given or from the rows, and each row then finds its place by its player's
 * column.
 */
#include "PointsBoard.h"

namespace points {

// A deal ends when a player's column repeats: the rows list every player of
// one deal before the next deal's.
Board board(const QList<Row> &rows, const QString &cell, const QString &header, const QStringList &columns, int rounds)
{
    Board b;
    QStringList ids = columns;
    for (const Row &row : rows) {
        if (columns.isEmpty() && !ids.contains(row.user_id))
            ids.append(row.user_id);
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        QString name;
        for (const Row &row : rows) {
            if (row.user_id == ids.at(i))
                name = row.name;
        }
        b.headers.append(header.arg(QString::number(i + 1), name));
    }
    if (rounds >= 0) {
        // Each player's rows fill their column from the top, so with 3 rounds a player with 1 row
        // has two blank cells below it.
        b.cells = QList<QStringList>(rounds, QStringList(ids.size(), QString()));
        QList<int> filled(ids.size(), 0);
        for (const Row &row : rows) {
            const qsizetype column = ids.indexOf(row.user_id);
            if (column >= 0 && filled[column] < rounds)
                b.cells[filled[column]++][column] = cell.arg(row.total_points, row.points);
        }
        return b;
    }
    QStringList deal;
    for (const Row &row : rows) {
        const qsizetype column = ids.indexOf(row.user_id);
        if (column < 0)
            continue;
        // A filled cell marks a new deal, so a cell's text must not be empty. Rows of A, B, A make
        // two deals, the second with B blank.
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
