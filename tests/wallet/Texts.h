#pragma once

#include <QStringList>

#include <initializer_list>

// A list of texts written as plain literals.
inline QStringList texts(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}
