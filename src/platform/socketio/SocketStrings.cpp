/*
 * Reads a JSON array of plain strings in one forward pass, with a single position handed from step
 * to step. readStringArray() follows the brackets, commas and blanks; at an opening quote it calls
 * readString(), which moves the position past the closing one. A failure in either gives an empty
 * result for the whole text, so a caller gets the full list or nothing.
 */
#include "SocketStrings.h"

namespace socketio {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which ends the read.
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// One JSON string from its opening quote; `at` ends past the closing one.
// Escaped text is written straight into a buffer as long as the rest of the
// packet (unescaping only shrinks it), then cut to what was written.
std::optional<QString> readString(QStringView text, qsizetype &at)
{
    const char16_t *const begin = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *const end = begin + text.size();
    const char16_t *from = begin + at + 1;
    const char16_t *plain = from;
    // A string without escapes needs only this scan and one copy of its exact length. A stop at
    // anything but a quote leaves `at` alone and starts over below.
    while (plain < end && *plain != u'"' && *plain != u'\\' && *plain >= 0x20)
        ++plain;
    if (plain < end && *plain == u'"') {
        at = plain - begin + 1;
        return QString(reinterpret_cast<const QChar *>(from), plain - from);
    }
    QString out(end - from, Qt::Uninitialized);
    char16_t *write = reinterpret_cast<char16_t *>(out.data());
    char16_t *const first = write;
    // Each pass writes at most one unit and reads at least one, so `write` cannot pass the
    // buffer's end.
    for (const char16_t *read = from; read < end;) {
        const char16_t c = *read++;
        if (c == u'"') {
            out.truncate(write - first);
            if (out.size() < out.capacity() / 2)
                out.squeeze(); // one of many strings: keep no copy of the rest's length
            at = read - begin;
            return out;
        }
        if (c < 0x20)
            return std::nullopt;
        if (c != u'\\') {
            *write++ = c;
            continue;
        }
        if (read >= end)
            return std::nullopt;
        switch (*read++) {
        case u'"': *write++ = u'"'; break;
        case u'\\': *write++ = u'\\'; break;
        case u'/': *write++ = u'/'; break;
        case u'b': *write++ = u'\b'; break;
        case u'f': *write++ = u'\f'; break;
        case u'n': *write++ = u'\n'; break;
        case u'r': *write++ = u'\r'; break;
        case u't': *write++ = u'\t'; break;
        case u'u': {
            if (end - read < 4)
                return std::nullopt;
            char16_t unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigit(*read++);
                if (digit < 0)
                    return std::nullopt;
                unit = char16_t(unit * 16 + digit);
            }
            *write++ = unit;
            break;
        }
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

std::optional<QStringList> readStringArray(QStringView text)
{
    QStringList items;
    qsizetype at = 0;
    const auto skip = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    skip();
    if (at >= text.size() || text[at] != u'[')
        return std::nullopt;
    ++at;
    for (;;) {
        // A string must follow the bracket and each comma, so "[]" and a trailing comma give
        // nothing.
        skip();
        if (at >= text.size() || text[at] != u'"')
            return std::nullopt;
        std::optional<QString> item = readString(text, at);
        if (!item)
            return std::nullopt;
        items.append(*item);
        skip();
        if (at < text.size() && text[at] == u',') {
            ++at;
            continue;
        }
        if (at >= text.size() || text[at] != u']')
            return std::nullopt;
        ++at;
        skip();
        // Only blanks may follow the closing bracket.
        if (at != text.size())
            return std::nullopt;
        return items;
    }
}

} // namespace socketio
