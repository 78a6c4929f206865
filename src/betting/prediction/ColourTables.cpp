/*
 * Plain lookups from a number or code to colours, with no state kept between calls. The two digit
 * lists serve the history dots and the strip picture, while the wheel functions work with the
 * enum's codes written as text and roomResult holds a list of its own. Input is matched as exact
 * text in the room functions, and an unknown value falls to a default instead of failing.
 */
#include "ColourTables.h"

namespace colours {
namespace {

const QStringList odd = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9")};
const QStringList even = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};

} // namespace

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
    // Equality settles a bet on the winning code itself. Otherwise only a bet from 0 to 9 can pay,
    // through its pocket's colours: bet "5" with winning "12" pays, since pocket 5 gives "11" and
    // "12".
    if (bet == winning)
        return true;
    bool number = false;
    const int pocket = bet.toInt(&number);
    return number && pocket >= 0 && pocket <= 9 && wheelPocket(pocket).contains(winning);
}

QString roomResult(const QString &number)
{
    static const QStringList green = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9")};
    return green.contains(number) ? QStringLiteral("Green") : QStringLiteral("Red");
}

QStringList historyDots(const QString &code)
{
    const QString green = QStringLiteral("green"), red = QStringLiteral("red"), violet = QStringLiteral("violet");
    if (code == QLatin1String("0"))
        return {red, violet};
    if (code == QLatin1String("5"))
        return {green, violet};
    // Neither list holds "0" or "5", so the split dots above and these plain ones cannot overlap.
    if (odd.contains(code) || code == QLatin1String("10"))
        return {green};
    if (even.contains(code))
        return {red};
    if (code == QLatin1String("11"))
        return {QStringLiteral("blue")};
    return {};
}

int stripPicture(const QString &number)
{
    if (odd.contains(number))
        return 0;
    if (even.contains(number))
        return 1;
    return number == QLatin1String("5") ? 2 : 3;
}

} // namespace colours
