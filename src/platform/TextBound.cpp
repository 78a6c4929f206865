#include "TextBound.h"

#include <algorithm>

namespace textbound {

QString cut(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    qsizetype kept = std::max<qsizetype>(0, most - 1);
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QString fromUtf8(QByteArrayView utf8, qsizetype most)
{
    // A UTF-16 unit takes at most three bytes, so this many hold one unit
    // more than the bound, with room for a sequence the prefix cuts short
    // (decoded as U+FFFD past the units kept).
    if (utf8.size() <= most)
        return QString::fromUtf8(utf8);
    const qsizetype enough = 3 * (most + 1) + 3;
    return cut(QString::fromUtf8(utf8.first(std::min(enough, utf8.size()))), most);
}

} // namespace textbound
