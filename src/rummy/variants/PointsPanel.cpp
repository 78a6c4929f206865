/*
 * Unpacks the argument map into typed rows, has points::board() lay them out, and keeps the result
 * as the lists QML reads. The work is done once, in the constructor.
 */
#include "PointsPanel.h"

#include "PointsBoard.h"

PointsPanel::PointsPanel(const QVariantMap &arguments, QObject *parent) : QObject(parent)
{
    QList<points::Row> rows;
    for (const QVariant &item : arguments.value(QStringLiteral("points")).toList()) {
        const QVariantMap row = item.toMap();
        rows.append({row.value(QStringLiteral("user_id")).toString(), row.value(QStringLiteral("name")).toString(),
            row.value(QStringLiteral("points")).toString(), row.value(QStringLiteral("total_points")).toString()});
    }
    // Left out, `header` and `rounds` take the same defaults as in points::board(); -1 groups the
    // rows by deal.
    const QString header = arguments.value(QStringLiteral("header"), QStringLiteral("Player %1 %2")).toString();
    const points::Board board = points::board(rows, arguments.value(QStringLiteral("cell")).toString(), header,
        arguments.value(QStringLiteral("columns")).toStringList(),
        arguments.value(QStringLiteral("rounds"), -1).toInt());
    m_headers = board.headers;
    // Wrapped, so that a deal stays one element holding its own list of cells.
    for (const QStringList &cells : board.cells)
        m_rows.append(QVariant(cells));
}
