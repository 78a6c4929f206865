#pragma once

#include <QRandomGenerator>

// The one source of chance for the client's own choices (which bot seat
// throws a chip, where a chip lands). Tests hand in a seeded one.
class Random
{
public:
    explicit Random(quint32 seed) : m_generator(seed) { }
    Random() : m_generator(QRandomGenerator::securelySeeded()) { }

    // Whole number in [low, high), or low when the range is empty.
    int below(int low, int high) { return high > low ? int(m_generator.bounded(low, high)) : low; }
    int index(qsizetype size) { return below(0, int(size)); }
    // Real number in [low, high].
    double between(double low, double high) { return low + m_generator.generateDouble() * (high - low); }

private:
    QRandomGenerator m_generator;
};
