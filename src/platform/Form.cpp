/*
 * Scans the field list in order: a lookup returns the first match, while encoding writes out
 * repeated names as well.
 */
#include "Form.h"

#include <QUrl>

QString Form::value(const QString &name) const
{
    for (const auto &[key, value] : m_fields) {
        if (key == name)
            return value;
    }
    return {};
}

QByteArray Form::encoded() const
{
    QByteArray out;
    for (const auto &[name, value] : m_fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}
