#include "ColourTables.h"

namespace colours {

QStringList wheelPocket(int pocket)
{
    const QString green = QString::number(Green), violet = QString::number(Violet), red = QString::number(Red);
    switch (pocket) {
    case 0: return {green, violet};
    case 5: return {violet, red};
    case 1:
    case 3:
    case 7:
    case 9: return {red};
    case 2:
    case 4:
    case 6:
    case 8: return {green};
    default: return {};
    }
}

bool wheelPays(const QString &bet, const QString &winning)
{
    if (bet == winning)
        return true;
    bool number = false;
    const int pocket = bet.toInt(&number);
    return number && pocket >= 0 && pocket <= 9 && wheelPocket(pocket).contains(winning);
}

} // namespace colours
