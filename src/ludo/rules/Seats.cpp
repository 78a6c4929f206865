/*
 * Orders the players, assigns their board quadrants and turns those quadrants to the viewer's
 * side.
 */
#include "Seats.h"

#include <algorithm>

namespace ludo {

QList<Player> seatOrder(QList<Player> players)
{
    // By code unit "Zoe" comes before "anna"; two players called "Ann" with actors 2 and 5 keep
    // that order.
    std::stable_sort(players.begin(), players.end(), [](const Player &a, const Player &b) {
        const int byId = QString::compare(a.id, b.id, Qt::CaseSensitive);
        if (byId != 0)
            return byId < 0;
        if (a.actor != b.actor)
            return a.actor < b.actor;
        return a.slot < b.slot;
    });
    return players;
}

QList<int> seatQuadrants(int count)
{
    if (count == 2)
        return {0, 2};
    QList<int> quadrants;
    for (int seat = 0; seat < count; ++seat)
        quadrants.append(seat);
    return quadrants;
}

int seatPosition(int seat, int mine, int count)
{
    const QList<int> quadrants = seatQuadrants(count);
    if (seat < 0 || seat >= count || mine < 0 || mine >= count)
        return -1;
    // Adding 4 keeps the difference from going negative: with two players, seat 0 seen from seat 1
    // is (0 - 2 + 4) % 4 = 2.
    return (quadrants.at(seat) - quadrants.at(mine) + 4) % 4;
}

} // namespace ludo
