/*
 * Reads a QJsonValue as text, a whole number, a real number or a flag, and gives an empty string,
 * zero or false where the value has no such reading. Numbers pass through two helpers, one that
 * prints them and one that fits them into 64 bits.
 */
#include "Json.h"

#include "JsonNumbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// Reading a value that Qt already holds, with the loose typing of the
// records: numbers and numeric text are taken alike.
namespace json {

QString wholeOrShortest(double number)
{
    // Below 9e15, under 2^53, a double holds every whole number exactly, so 3.0 prints as "3" and
    // 2.5 takes the shortest form.
    if (std::abs(number) < 9e15 && number == std::floor(number))
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

qint64 clampedWhole(double number)
{
    if (!std::isfinite(number))
        return 0;
    // Just under 2^63: converting a double outside the qint64 range is undefined. The cast drops
    // the fraction, so -2.7 gives -2.
    constexpr double limit = 9.2e18;
    return qint64(std::clamp(number, -limit, limit));
}

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return wholeOrShortest(value.toDouble());
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return {};
    }
}

qint64 integerOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toInteger(clampedWhole(value.toDouble()));
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        // Tried before the double so that long numbers keep every digit: "9007199254740993" would
        // round to an even neighbour as a double. "12.7" fails here and becomes 12 below.
        const qint64 whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = text.toDouble(&ok);
        return ok ? clampedWhole(real) : 0;
    }
    return 0;
}

double realOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString().trimmed().toDouble();
    return 0.0;
}

bool flagOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    const QString text = value.toString().trimmed();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

} // namespace json
