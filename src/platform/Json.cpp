/*
 * Reads scalars out of values already held as Qt's JSON type, and writes ordered text pairs as one
 * object. The readings keep no state and report no error: a value with no sensible reading gives
 * empty text, zero or false.
 */
#include "Json.h"

#include <QLocale>

#include <cmath>

namespace json {

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers print without a fraction, others in their shortest exact form.
        if (std::abs(number) < 9e15 && number == std::floor(number))
            return QString::number(qint64(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return {};
    }
}

qint64 integerOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        // Tried as a whole number first, since a double would round long digit strings above 2^53.
        // Only then is "12.7" read as a real and cut to 12.
        const qint64 whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = text.toDouble(&ok);
        return ok ? qint64(real) : 0;
    }
    return 0;
}

double realOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString().trimmed().toDouble();
    // A boolean gives 0.0 here, while integerOf() reads true as 1.
    return 0.0;
}

bool flagOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    const QString text = value.toString().trimmed();
    // Case matters, and the text "2" is false although the number 2 is true.
    return text == QLatin1String("true") || text == QLatin1String("1");
}

namespace {

// A string as the writer quotes it, taken from a one-item array.
QString quoted(const QString &text)
{
    // The writer does the escaping; dropping the array's two brackets leaves the quoted string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString objectText(const Fields &fields)
{
    // Keys are not compared, so duplicates are all written; an empty list gives "{}".
    QStringList members;
    members.reserve(fields.size());
    for (const auto &field : fields)
        members.append(quoted(field.first) + QLatin1Char(':') + quoted(field.second));
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace json
