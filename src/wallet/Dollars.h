#pragma once

#include <QString>

#include <optional>

// The one rupee-to-dollar conversion of the deposit screens, at the stored
// rupees-per-dollar rate.
namespace dollars {

// rupees / rate in single precision; empty when either text is no decimal
// number or the rate is not above zero.
std::optional<float> fromRupees(const QString &rupees, const QString &rate);

// Whether the rate can divide at all: a decimal number above zero.
bool rateUsable(const QString &rate);

// The shortest plain decimal text that reads back as the same value:
// 6.0240965, 237.5, 510. The full stop is always the decimal point.
QString plain(float value);

// At least two integer digits and exactly two decimals: 06.02, 12.50.
QString twoDecimals(float value);

} // namespace dollars
