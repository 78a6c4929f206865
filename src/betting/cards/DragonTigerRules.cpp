/*
 * Pure helpers for number texts, card names and bot draws; they keep no state, and the names
 * AllCards() builds are the ones ParseNumber() reads.
 */
#include "DragonTigerRules.h"

namespace dragontiger {

QString SevenDigits(double value)
{
    // From 10 million up, 'g' turns to exponents: 12345678 reads 1.234568e+07.
    return QString::number(double(float(value)), 'g', 7);
}

namespace {

int decimals(const QString &number)
{
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(qMin<qsizetype>(6, number.size() - dot - 1));
}

} // namespace

QString Difference(const QString &a, const QString &b)
{
    QString text = QString::number(a.toDouble() - b.toDouble(), 'f', qMax(decimals(a), decimals(b)));
    // Zeros are cut only behind a point, or "100" would shrink to "1". "5.50" less "2.5" goes from
    // "3.00" to "3." to "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString ListToString(const QStringList &list)
{
    // An empty list gives "[]".
    return QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']');
}

int ParseNumber(const QString &name)
{
    if (name.endsWith(QLatin1Char('a')))
        return 1;
    if (name.endsWith(QLatin1Char('j')))
        return 11;
    if (name.endsWith(QLatin1Char('q')))
        return 12;
    if (name.endsWith(QLatin1Char('k')))
        return 13;
    bool ok = false;
    // "rp10" leaves "10"; a name with nothing after the suit gives -1.
    const int rank = name.mid(2).toInt(&ok);
    return ok ? rank : -1;
}

int BotArea(int draw)
{
    if (draw >= 0 && draw <= 3)
        return 0;
    if (draw == 5 || draw == 6)
        return 1;
    // 4 lands here with 7, 8 and 9.
    return 2;
}

QStringList AllCards()
{
    QStringList names;
    // Suits run outermost, thirteen ranks each, 52 names in all: "bl10" is at index 22.
    for (const char *suit : {"rp", "bl", "rs", "bp"}) {
        for (const char *rank : {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"})
            names.append(QLatin1String(suit) + QLatin1String(rank));
    }
    return names;
}

} // namespace dragontiger
