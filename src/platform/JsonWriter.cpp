/*
 * Writes fields as one JSON object, in the order the container yields them. Names and values alike
 * go through the same quoting, so a value of 5 is sent as "5".
 */
#include "Json.h"

namespace json {
namespace {

// A JSON string literal of text, escaped as the grammar requires.
void appendQuoted(QString &out, const QString &text)
{
    out.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out.append(QLatin1String("\\\"")); break;
        case u'\\': out.append(QLatin1String("\\\\")); break;
        case u'\b': out.append(QLatin1String("\\b")); break;
        case u'\f': out.append(QLatin1String("\\f")); break;
        case u'\n': out.append(QLatin1String("\\n")); break;
        case u'\r': out.append(QLatin1String("\\r")); break;
        case u'\t': out.append(QLatin1String("\\t")); break;
        default:
            if (c.unicode() < 0x20)
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(QLatin1Char('"'));
}

} // namespace

QString objectText(const Fields &fields)
{
    QString out(QLatin1Char('{'));
    for (const auto &[name, value] : fields) {
        // Beyond the opening brace means a field is already written; no fields at all gives {}.
        if (out.size() > 1)
            out.append(QLatin1Char(','));
        appendQuoted(out, name);
        out.append(QLatin1Char(':'));
        appendQuoted(out, value);
    }
    out.append(QLatin1Char('}'));
    return out;
}

} // namespace json
