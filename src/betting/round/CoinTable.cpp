#include "CoinTable.h"

QVariant CoinTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_coins.size())
        return {};
    const Coin &coin = m_coins.at(index.row());
    switch (role) {
    case SerialRole: return coin.serial;
    case ChipRole: return coin.chip;
    case AreaRole: return coin.area;
    case XRole: return coin.at.x();
    case YRole: return coin.at.y();
    case OriginRole: return coin.origin;
    case StageRole: return int(coin.stage);
    case TargetRole: return coin.target;
    default: return {};
    }
}

QHash<int, QByteArray> CoinTable::roleNames() const
{
    return {{SerialRole, "serial"}, {ChipRole, "chip"}, {AreaRole, "area"}, {XRole, "fx"}, {YRole, "fy"},
        {OriginRole, "origin"}, {StageRole, "stage"}, {TargetRole, "target"}};
}

int CoinTable::add(int chip, int area, QPointF at, const QString &origin, bool player)
{
    const int row = int(m_coins.size());
    beginInsertRows({}, row, row);
    m_coins.append(Coin{m_nextSerial++, chip, area, at, origin, player, Stage::Fly, {}});
    endInsertRows();
    emit countChanged();
    return row;
}

void CoinTable::removeAt(int row)
{
    if (row < 0 || row >= m_coins.size())
        return;
    beginRemoveRows({}, row, row);
    m_coins.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

void CoinTable::clear()
{
    if (m_coins.isEmpty())
        return;
    beginResetModel();
    m_coins.clear();
    endResetModel();
    emit countChanged();
}

void CoinTable::update(int row, const Coin &coin)
{
    if (row < 0 || row >= m_coins.size())
        return;
    m_coins[row] = coin;
    emit dataChanged(index(row), index(row));
}

QList<int> thinnedPositions(int poolSize)
{
    QList<int> order(poolSize);
    for (int i = 0; i < poolSize; ++i)
        order[i] = i;
    QList<int> removed;
    for (int i = 0; i < order.size() / 2; ++i) {
        removed.append(order.at(i));
        order.removeAt(i);
    }
    return removed;
}
