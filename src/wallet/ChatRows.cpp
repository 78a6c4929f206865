#include "ChatRows.h"

QVariant ChatRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case MineRole: return row.mine;
    case SenderRole: return row.sender;
    case MessageRole: return row.message;
    default: return {};
    }
}

QHash<int, QByteArray> ChatRows::roleNames() const
{
    return {{MineRole, "mine"}, {SenderRole, "sender"}, {MessageRole, "message"}};
}

void ChatRows::append(Row row)
{
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
    emit countChanged();
}

void ChatRows::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}
