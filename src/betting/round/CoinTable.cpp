/*
 * Holds the table's chips as a list model and tells its views of every insert, removal and change.
 * Chips are appended with a rising serial, so row order is age order and a serial names the same
 * chip however rows shift. A settlement copies the list, edits it and hands it back through
 * updateAll, then takes chips off by serial.
 */
#include "CoinTable.h"

#include <algorithm>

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
    if (!player) {
        const auto decoration =
            std::count_if(m_coins.cbegin(), m_coins.cend(), [](const Coin &c) { return !c.player; });
        // Only decoration counts towards the limit and only decoration is dropped, so the player's
        // own stakes stay. The first match is the oldest, because new chips go to the end.
        if (decoration >= decorationLimit) {
            const auto oldest = std::find_if(m_coins.cbegin(), m_coins.cend(), [](const Coin &c) { return !c.player; });
            removeAt(int(oldest - m_coins.cbegin()));
        }
    }
    // Taken after the removal above, which may have shortened the list; the caller gets the row as
    // it stands now.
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
    // The serial counter is not reset, so a settlement still waiting with old serials cannot match
    // chips added after the clear.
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

void CoinTable::updateAll(const QList<Coin> &coins)
{
    // Coins are paired by position, so a list of another length means the table changed since it
    // was copied, and it is dropped whole.
    if (coins.size() != m_coins.size() || m_coins.isEmpty())
        return;
    // Only the roles that moved, so that a view re-reads no more than that.
    QList<int> roles;
    // Adds a role once, at the first coin whose field differs. It compares against m_coins, so it
    // has to run before the new list is assigned.
    const auto moved = [&](int role, auto field) {
        for (qsizetype i = 0; i < coins.size(); ++i) {
            if (field(coins.at(i)) != field(m_coins.at(i))) {
                roles.append(role);
                return;
            }
        }
    };
    // Serial, chip and origin are not compared, so a change to one of them would reach no view
    // through here.
    moved(AreaRole, [](const Coin &c) { return c.area; });
    moved(XRole, [](const Coin &c) { return c.at.x(); });
    moved(YRole, [](const Coin &c) { return c.at.y(); });
    moved(StageRole, [](const Coin &c) { return c.stage; });
    moved(TargetRole, [](const Coin &c) { return c.target; });
    m_coins = coins;
    if (!roles.isEmpty())
        emit dataChanged(index(0), index(int(m_coins.size()) - 1), roles);
}

void CoinTable::removeSerials(const QList<int> &serials)
{
    const int before = int(m_coins.size());
    // Going from the end keeps the rows still to be checked in place. If rows 1, 2 and 4 are
    // listed, row 4 goes first and then rows 1 to 2 as one run.
    for (int last = before - 1; last >= 0; --last) {
        if (!serials.contains(m_coins.at(last).serial))
            continue;
        int first = last;
        while (first > 0 && serials.contains(m_coins.at(first - 1).serial))
            --first;
        beginRemoveRows({}, first, last);
        m_coins.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
    if (m_coins.size() != before)
        emit countChanged();
}

QList<int> thinnedPositions(int poolSize)
{
    QList<int> order(poolSize);
    for (int i = 0; i < poolSize; ++i)
        order[i] = i;
    QList<int> removed;
    // The list shrinks by one as i grows by one, which is what makes every second old position go.
    // For 8 coins, 0, 2 and 4 are removed; then five are left, 5 / 2 is 2 and the loop ends at i =
    // 3.
    for (int i = 0; i < order.size() / 2; ++i) {
        removed.append(order.at(i));
        order.removeAt(i);
    }
    return removed;
}
