#pragma once

#include "ListRules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of one wallet list, for a ListView that makes only the rows in
// sight: each row is its cells' texts and the sign of its amount.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { CellsRole = Qt::UserRole + 1, ToneRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<lists::Row> &rows() const { return m_rows; }
    void replace(QList<lists::Row> rows);

signals:
    void countChanged();

private:
    QList<lists::Row> m_rows;
};
