#pragma once

#include "Configuration.h"

#include <algorithm>
#include <cmath>

namespace ludo {

// The balance every ludo entry, turn and purchase is checked against: the
// stored wallet rounded down to whole coins. An unreadable wallet counts as 0.
inline int coins(const Configuration &config)
{
    bool ok = false;
    const double value = config.GetWallet().toDouble(&ok);
    return ok && std::isfinite(value) ? int(std::floor(std::clamp(value, -2e9, 2e9))) : 0;
}

} // namespace ludo
