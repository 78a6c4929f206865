#pragma once

#include <QString>

// Keeps secrets out of every log line: values handed to withhold() (the
// application token, the session token), "token"/"password" fields, and long
// Base64 or hexadecimal runs are replaced by "***" before a line is written.
namespace logfilter {

void install();
void withhold(const QString &secret);
QString clean(QString line);

} // namespace logfilter
