#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows of a chat with an agent: the player's on one side, the agent's on
// the other.
class ChatRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a chat")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { MineRole = Qt::UserRole + 1, SenderRole, MessageRole };
    struct Row
    {
        bool mine = false;
        QString sender, message;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }
    void append(Row row);
    void clear();

signals:
    void countChanged();

private:
    QList<Row> m_rows;
};
