#pragma once

#include <QString>
#include <QStringList>

// The colours of the colour prediction screens. They are not one table:
// the wheel's pockets, the rooms' result panels and the rooms' history dots
// each colour the numbers their own way, and each is kept as it is.
namespace colours {

enum Code { Green = 10, Violet = 11, Red = 12 };

// The colour codes that pay a pocket of the wheel: 0 green and violet, 5 red
// and violet, 1, 3, 7 and 9 red, 2, 4, 6 and 8 green.
QStringList wheelPocket(int pocket);
// Whether the coins on `bet` fly for the decided code `winning`.
bool wheelPays(const QString &bet, const QString &winning);

// The rooms' result panels: 0, 1, 3, 7 and 9 are "Green", the rest "Red".
QString roomResult(const QString &number);
// The rooms' history dots for a bet or a winning number: one colour, or the
// two halves of a split dot; empty where the row keeps its plain dot.
QStringList historyDots(const QString &code);
// The picture of the rooms' last-five strip: 0 for 1, 3, 7 and 9, 1 for 2,
// 4, 6 and 8, 2 for 5 and 3 for anything else.
int stripPicture(const QString &number);

} // namespace colours
