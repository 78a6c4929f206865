#pragma once

#include <QByteArray>
#include <QString>

// Keeps secrets out of every log line: values handed to withhold() (the
// application token, the session token), "token"/"password" fields, and long
// Base64 or hexadecimal runs are replaced by "***" before a line is written.
namespace logfilter {

void install();
void withhold(const QString &secret);
QString clean(QString line);

// A body as a log line shows it: its first few KiB, and its size when cut.
// Building the line of a huge reply would cost more memory than the reply.
constexpr qsizetype MaxLogged = 4096;
QString excerpt(const QByteArray &body);

} // namespace logfilter
