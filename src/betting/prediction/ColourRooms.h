#pragma once

#include "RoundGame.h"

#include <QList>
#include <QString>

// The timed colour rooms, one row a round length. Each room has its own
// namespace, event pair and paths; they play the same rounds otherwise.
struct ColourRoom
{
    int mode = 0; // the number the room buttons pass
    QString nameSpace, timerEvent, statusEvent;
    QString prefix;       // api/<prefix>/place_bet, /get_result, the lists
    QString connectLabel; // shown once connected
    QString periodLabel;  // on the result panels
};

namespace rooms {

const QList<ColourRoom> &all();
// The room of a mode; null for a mode no room has.
const ColourRoom *find(int mode);
// The round row the round client plays a room from.
RoundGame game(const ColourRoom &room);
// The round length's seconds as minutes and seconds, "05:00"; empty when
// the text is not a whole number.
QString clock(const QString &seconds);

} // namespace rooms
