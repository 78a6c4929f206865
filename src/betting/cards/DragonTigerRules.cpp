#include "DragonTigerRules.h"

namespace dragontiger {

QString SevenDigits(double value)
{
    return QString::number(double(float(value)), 'g', 7);
}

QString ListToString(const QStringList &list)
{
    return QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']');
}

int ParseNumber(const QString &name)
{
    if (name.endsWith(QLatin1Char('j')))
        return 11;
    if (name.endsWith(QLatin1Char('k')))
        return 12;
    if (name.endsWith(QLatin1Char('q')))
        return 13;
    bool ok = false;
    const int rank = name.mid(2).toInt(&ok);
    return ok ? rank : -1;
}

int BotArea(int draw)
{
    if (draw >= 0 && draw <= 3)
        return 0;
    if (draw == 5 || draw == 6)
        return 1;
    return 2;
}

QStringList AllCards()
{
    QStringList names;
    for (const char *suit : {"rp", "bl", "rs", "bp"}) {
        for (const char *rank : {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"})
            names.append(QLatin1String(suit) + QLatin1String(rank));
    }
    return names;
}

} // namespace dragontiger
