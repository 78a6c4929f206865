#pragma once

#include <QList>
#include <QString>

namespace ludo {

// A player of the match as every device sees it. Humans are told apart by
// their room actor number (names may repeat); a bot has none and fills a slot
// of its own.
struct Player
{
    QString id;    // the room nickname, or a bot's drawn name
    QString name;  // the shown name
    int actor = 0; // 0 for a bot
    int slot = 0;  // a bot's slot, to tell equal bot names apart
    bool bot = false;
};

// The seat list: ordered by id in UTF-16 code units (never by locale), then
// by actor number and slot, so that every device holds the same order.
QList<Player> seatOrder(QList<Player> players);

// The board quadrant of each seat-list entry. Two players sit on the
// diagonal; otherwise seat i takes quadrant i.
QList<int> seatQuadrants(int count);

// Where a seat is drawn on a device whose own seat is `mine`: the own seat at
// position 0, the others turned with the board, so that distances between
// seats are the same on every device.
int seatPosition(int seat, int mine, int count);

} // namespace ludo
