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

} // namespace colours
