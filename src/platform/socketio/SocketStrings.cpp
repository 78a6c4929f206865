#include "SocketStrings.h"

namespace socketio {
namespace {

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
std::optional<QString> readString(QStringView text, qsizetype &at)
{
    QString out;
    ++at;
    qsizetype run = at;
    bool reserved = false; // the start of the characters copied as they are
    while (at < text.size()) {
        const char16_t c = text[at].unicode();
        if (c == u'"') {
            out.append(text.sliced(run, at - run));
            ++at;
            return out;
        }
        if (c < 0x20)
            return std::nullopt;
        if (c != u'\\') {
            ++at;
            continue;
        }
        if (!reserved) {
            // An escaped text is about as long as what is left of the packet.
            out.reserve(text.size() - run);
            reserved = true;
        }
        out.append(text.sliced(run, at - run));
        if (++at >= text.size())
            return std::nullopt;
        const char16_t e = text[at].unicode();
        switch (e) {
        case u'"': out.append(u'"'); break;
        case u'\\': out.append(u'\\'); break;
        case u'/': out.append(u'/'); break;
        case u'b': out.append(u'\b'); break;
        case u'f': out.append(u'\f'); break;
        case u'n': out.append(u'\n'); break;
        case u'r': out.append(u'\r'); break;
        case u't': out.append(u'\t'); break;
        case u'u': {
            if (at + 4 >= text.size())
                return std::nullopt;
            char16_t unit = 0;
            for (qsizetype i = at + 1; i <= at + 4; ++i) {
                const int digit = hexDigit(text[i].unicode());
                if (digit < 0)
                    return std::nullopt;
                unit = char16_t(unit * 16 + digit);
            }
            out.append(QChar(unit));
            at += 4;
            break;
        }
        default: return std::nullopt;
        }
        run = ++at;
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
        if (at != text.size())
            return std::nullopt;
        return items;
    }
}

} // namespace socketio
