#pragma once

#include <QByteArrayView>
#include <QString>

// How much of a text from outside the client keeps. Qt Quick lays a text out
// whole, on the main thread, whatever part of it shows: 15 MiB of a reply's
// message held a toast for minutes. Lengths count UTF-16 units, and a cut
// text ends in "…" within its bound.
namespace textbound {

// What one line or a toast shows.
constexpr qsizetype Line = 300;
// Any text a reply or an event carries: a notice, a chat line, a name.
constexpr qsizetype Notice = 4096;
// The legal pages, which the settings panel shows whole.
constexpr qsizetype Page = 64 * 1024;

// The text, or its first units and "…" when it is longer than most; never
// cut inside a surrogate pair.
QString cut(const QString &text, qsizetype most);
// The same for UTF-8 text, decoding no more of it than the bound needs.
QString fromUtf8(QByteArrayView utf8, qsizetype most = Notice);

} // namespace textbound
