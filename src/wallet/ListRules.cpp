#include "ListRules.h"

#include "Json.h"
#include "MoneyText.h"

#include <QJsonArray>

#include <charconv>
#include <cmath>

namespace lists {

QString StatusWords::wordFor(const QString &status) const
{
    for (const auto &[value, word] : words) {
        if (value == status)
            return word;
    }
    return fallback;
}

QString shortestAmount(const QString &amount, int *tone)
{
    *tone = 0;
    const QByteArray text = amount.trimmed().toLatin1();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.isEmpty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return amount;
    char out[32];
    const auto written = std::to_chars(out, out + sizeof out, value);
    *tone = value > 0 ? 1 : (value < 0 ? -1 : 0);
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    return QString::fromLatin1(out, int(written.ptr - out));
}

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 whole = text.trimmed().toLongLong(&ok);
    if (ok)
        return whole;
    const QByteArray latin = text.trimmed().toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    if (latin.isEmpty() || error != std::errc() || end != latin.data() + latin.size() || !std::isfinite(value))
        return 0;
    return qint64(std::trunc(value));
}

namespace {

QString cell(const ListShape &shape, const Column &column, const QJsonObject &entry, int index, int *tone)
{
    const QString text = json::textOf(entry.value(column.field));
    switch (column.kind) {
    case Cell::Text: return text;
    case Cell::Date: return money::FormatDateTime(text);
    case Cell::Status: return shape.status.wordFor(text);
    case Cell::Serial: return QString::number(index + 1);
    case Cell::Signed: {
        const QString shown = shortestAmount(text, tone);
        if (*tone == 0 && shown != QLatin1String("0"))
            return text;
        return (*tone > 0 ? QStringLiteral("(+") : QStringLiteral("(")) + shown + QStringLiteral(")");
    }
    case Cell::ExtraBonus:
        return json::textOf(entry.value(QStringLiteral("extra_bonus"))) == QLatin1String("1")
            ? json::textOf(entry.value(QStringLiteral("extra_bonus_amount")))
            : QStringLiteral("0");
    }
    return text;
}

} // namespace

Fill fill(const ListShape &shape, const QJsonObject &reply)
{
    Fill result;
    if (shape.codeTested && json::integerOf(reply.value(QStringLiteral("code"))) != 200) {
        if (shape.refusal == Refusal::Unchanged) {
            result.changes = false;
            return result;
        }
        result.replaceRows = shape.refusal == Refusal::Empty;
        result.empty = true;
        if (shape.refusalToast)
            result.toast = json::textOf(reply.value(shape.messageMember));
        return result;
    }
    const QJsonArray entries = reply.value(shape.member).toArray();
    result.empty = entries.isEmpty();
    result.rows.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const int at = shape.newestLast ? int(entries.size()) - 1 - i : i;
        const QJsonObject entry = entries.at(at).toObject();
        Row row;
        for (const Column &column : shape.columns)
            row.cells << cell(shape, column, entry, at, &row.tone);
        result.rows << row;
    }
    return result;
}

} // namespace lists
