/*
 * Serves the stored rows to a view by role and swaps them only as a whole.
 */
#include "RowModel.h"

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const lists::Row &row = m_rows.at(index.row());
    if (role == CellsRole)
        return row.cells;
    if (role == ToneRole)
        return row.tone;
    return {};
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{CellsRole, "cells"}, {ToneRole, "tone"}};
}

void RowModel::replace(QList<lists::Row> rows)
{
    // The swap must lie between the reset calls so that views drop their old indexes; countChanged
    // follows once count() gives the new size.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}
