#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The points of a series: one column per player, keyed by user id (in the
// order given, else as the players first appear), one row per finished deal.
namespace points {

struct Row
{
    QString user_id, name, points, total_points;
};

struct Board
{
    QStringList headers;      // "Player 1 Asha", … as the header format puts them
    QList<QStringList> cells; // per deal, one cell per column ("" when absent)
};

// `cell` takes the total, then the deal's points ("%1 (%2)"); `header` the
// column's number, then the player's name ("Player %1 %2"). Rows of players
// outside `columns`, when given, are left out. With `rounds` given, the board
// has that many rows, the k-th row of each player filling row k, and a
// player's rows beyond them are left out.
Board board(const QList<Row> &rows, const QString &cell, const QString &header = QStringLiteral("Player %1 %2"),
    const QStringList &columns = {}, int rounds = -1);

} // namespace points
