#pragma once

#include <QList>

// Where the cards of the hand stand on the 1280-unit table: cards of a group
// overlap by half, groups stand apart, the whole hand is centred.
namespace handlayout {

constexpr double CardWidth = 96;
constexpr double CardHeight = 134;
constexpr double Step = 50;     // within a group
constexpr double GroupGap = 66; // extra from one group to the next
constexpr double Centre = 640;

// The x of each card, given the size of each group in order.
QList<double> positions(const QList<int> &groupSizes);

} // namespace handlayout
