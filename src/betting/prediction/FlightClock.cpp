/*
 * Derives what a flight shows from the milliseconds since take-off, keeping no running state, so a
 * skipped or repeated frame cannot make values drift. multiplierAt builds on shareAt, and labelsAt
 * rebuilds its whole list on each call.
 */
#include "FlightClock.h"

#include <algorithm>
#include <cmath>

double FlightClock::shareAt(qint64 elapsedMs) const
{
    // Keeps a zero or negative length out of the division below; such a flight counts as finished.
    if (sec <= 0)
        return 1;
    return std::clamp(double(elapsedMs) / (sec * 1000), 0.0, 1.0);
}

double FlightClock::multiplierAt(qint64 elapsedMs) const
{
    // With time 1.25 and half the flight gone, exact is 1.125, and 112.5 rounds to 112, giving
    // 1.12.
    const double exact = 1 + (time - 1) * shareAt(elapsedMs);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(exact * 100) / 100;
}

QString multiplierText(double multiplier)
{
    return QString::number(multiplier, 'f', 2) + QLatin1Char('x');
}

QString multiplierAmount(double multiplier)
{
    return QString::number(std::round(multiplier * 100) / 100, 'g', 12);
}

QStringList AxisScale::labelsAt(qint64 elapsedMs) const
{
    // At 5000 ms the vertical axis has 5000 / 2500 + 1 = 3 labels: 2.0x, 2.2x and 2.4x.
    const qint64 count = std::max<qint64>(0, elapsedMs / intervalMs + (atStart ? 1 : 0));
    QStringList labels;
    for (qint64 i = 0; i < count; ++i) {
        const double value = first + step * double(i);
        const bool whole = std::abs(value - std::round(value)) < 1e-6;
        labels.append(
            (whole && suffix == QLatin1String("x") ? QString::number(value, 'f', 1) : QString::number(value, 'g', 6))
            + suffix);
    }
    return labels;
}

AxisScale AxisScale::vertical()
{
    return {2.0, 0.2, 2500, true, QStringLiteral("x")};
}

AxisScale AxisScale::horizontal()
{
    return {12, 2, 2000, false, QStringLiteral("s")};
}
