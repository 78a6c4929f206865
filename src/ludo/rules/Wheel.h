#pragma once

#include <QList>

class Random;

// The fortune wheel's arithmetic: which sector a turn lands on, where each
// sector sits, and how the spin eases in and out.
namespace ludo::wheel {

// A whole number from 1 to the sum of the weights, walked against the running
// sum: every sector wins as often as its weight says. -1 without weight.
int pick(const QList<int> &weights, int draw);
int pick(const QList<int> &weights, Random &random);
// Sector i of n sits at (360 div n) × (i + 1) degrees.
int angle(int sector, int count);
// The spin's progress at p (0 to 1 of its 4 s), eased in and out.
double eased(double p);

} // namespace ludo::wheel
