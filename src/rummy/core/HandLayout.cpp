/*
 * Lays the cards out from zero, then shifts the whole row so that its middle falls on Centre.
 */
#include "HandLayout.h"

namespace handlayout {

QList<double> positions(const QList<int> &groupSizes)
{
    QList<double> xs;
    double x = 0;
    for (int g = 0; g < groupSizes.size(); ++g) {
        for (int i = 0; i < groupSizes.at(g); ++i) {
            xs.append(x);
            x += Step;
        }
        if (groupSizes.at(g) > 0)
            x += GroupGap;
    }
    if (xs.isEmpty())
        return xs;
    // For sizes 2 and 1 the cards start at 0, 50 and 166, the width is 262, and the shift of 509
    // gives 509, 559 and 675. The gap after the last group is not counted.
    const double width = xs.last() + CardWidth;
    const double left = Centre - width / 2;
    for (double &value : xs)
        value += left;
    return xs;
}

} // namespace handlayout
