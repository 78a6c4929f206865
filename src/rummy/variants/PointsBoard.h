#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The points of a series: one column per player, keyed by user id in the
// order the players first appear, one row per finished deal.
namespace points {

struct Row
{
    QString user_id, name, points, total_points;
};

struct Board
{
    QStringList headers;      // "Player 1 Asha", …
    QList<QStringList> cells; // per deal, one cell per column ("" when absent)
};

// `cell` takes the total, then the deal's points ("%1 (%2)").
Board board(const QList<Row> &rows, const QString &cell);

} // namespace points
