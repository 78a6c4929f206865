#pragma once

#include <QString>

// Balances travel and are stored as decimal text; these turn them into what
// a screen shows.
namespace money {

// 1,000 and up shortened to thousands with "k": "0.0" below 10,000, "0.#"
// from there, rounded half away from zero. Smaller values, negative values and
// text that is no number come back unchanged.
QString FormatNumber(const QString &number);
// The colour prediction variant: every value from 1,000 with "0.##".
QString FormatNumberFine(const QString &number);
// Game screens shorten the player's own balance only above 10,000.
QString FormatOwnBalance(const QString &number);
// A place-bet reply's balance as stored: exactly two decimals.
QString TwoDecimals(const QString &number);
// A balance as it may be stored: plain decimal text, at most 15 digits before
// the point, no exponent, no spaces.
bool IsAmount(const QString &text);
// Whole numbers without grouping ("19.6", "100").
QString Plain(double value);

// "2024-03-05 14:07:09" -> "05-Mar-24\n02.07 PM"; other text comes back unchanged.
QString FormatDateTime(const QString &inputDateTime);
QString GetMonthAbbreviation(int month);

} // namespace money
