/*
 * Picks a wheel sector by weight and computes sector angles and spin progress.
 */
#include "Wheel.h"

#include "Random.h"

#include <algorithm>

namespace ludo::wheel {

namespace {

int total(const QList<int> &weights)
{
    int sum = 0;
    for (int weight : weights)
        sum += std::max(0, weight);
    return sum;
}

} // namespace

// Weights 10, 0, 30 give sector 0 for draws 1 to 10 and sector 2 for 11 to 40. Negative weights
// count as 0, and a draw above the sum falls back to sector 0.
int pick(const QList<int> &weights, int draw)
{
    int running = 0;
    for (int i = 0; i < weights.size(); ++i) {
        running += std::max(0, weights.at(i));
        if (running >= draw)
            return i;
    }
    return weights.isEmpty() ? -1 : 0;
}

int pick(const QList<int> &weights, Random &random)
{
    const int sum = total(weights);
    if (sum <= 0)
        return weights.isEmpty() ? -1 : 0;
    return pick(weights, random.below(1, sum + 1));
}

int angle(int sector, int count)
{
    // The division is whole: 7 sectors are 51 degrees apart and the last sits at 357.
    return count > 0 ? (360 / count) * (sector + 1) : 0;
}

double eased(double p)
{
    const double t = std::clamp(p, 0.0, 1.0);
    return std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.0, 1.0);
}

} // namespace ludo::wheel
