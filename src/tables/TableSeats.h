#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// The seat rows of a table as the screen shows them: the player's own row
// first, the others in the server's order (the table does not turn). Teen
// patti keeps an empty row as a gap; poker drops it.
namespace tableseats {

template <typename Row>
std::optional<QList<Row>> ownFirst(QList<Row> rows, const QString &ownId,
    const std::function<QString(const Row &)> &userOf, const std::function<bool(const Row &)> &isEmpty, bool dropEmpty)
{
    if (dropEmpty)
        rows.erase(std::remove_if(rows.begin(), rows.end(), isEmpty), rows.end());
    const auto own =
        std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return !isEmpty(r) && userOf(r) == ownId; });
    if (own == rows.end())
        return std::nullopt;
    const Row mine = *own;
    rows.erase(own);
    rows.prepend(mine);
    return rows;
}

} // namespace tableseats
