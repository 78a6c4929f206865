#pragma once

#include <QString>

// How the reader and the Qt-value helpers alike turn a JSON number into a
// record's text or whole number.
namespace json {

// Whole numbers print without a fraction, others in their shortest exact form.
QString wholeOrShortest(double number);
// The whole part, held within qint64; not a number gives 0.
qint64 clampedWhole(double number);

} // namespace json
