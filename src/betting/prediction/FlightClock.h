#pragma once

#include <QString>
#include <QStringList>

// One flight as the server announced it: the crash multiplier `time` reached
// after `sec` seconds. Everything a flight shows (the large multiplier, the
// running wins, the cash-out amount, the plane and the axes) is read from
// the milliseconds since take-off, so that it is smooth at any frame rate
// and the multiplier on screen is the one that a cash-out sends.
struct FlightClock
{
    double time = 0;
    double sec = 0;

    // 1 + (time - 1) * min(1, e / sec), to two decimals, halves to even.
    double multiplierAt(qint64 elapsedMs) const;
    // How far the flight is, 0 to 1.
    double shareAt(qint64 elapsedMs) const;
    bool over(qint64 elapsedMs) const { return elapsedMs >= qint64(sec * 1000); }
};

// "2.35x"
QString multiplierText(double multiplier);
// The shortest decimal form a cash-out sends: 1.87, 2.
QString multiplierAmount(double multiplier);

// The labels of one axis of the flight graph: a first value, a step per
// label and a label every intervalMs of flight. The vertical axis counts
// 2.0x, 2.2x, ... every 2.5 s, the horizontal one 12s, 14s, ... every 2 s.
struct AxisScale
{
    double first;
    double step;
    qint64 intervalMs;
    bool atStart; // the first label stands at take-off rather than one interval later
    QString suffix;

    QStringList labelsAt(qint64 elapsedMs) const;
    static AxisScale vertical();
    static AxisScale horizontal();
};
