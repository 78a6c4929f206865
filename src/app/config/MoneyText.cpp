#include "MoneyText.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace money {
namespace {

// Reads decimal text exactly enough for display rules, without the locale.
bool readNumber(const QString &text, double *value)
{
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*-?\d+(\.\d+)?\s*$)"));
    if (!decimal.match(text).hasMatch())
        return false;
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok;
}

// Rounds half away from zero at `places` decimals, working on the decimal
// digits so that 1.25 stays 1.25 and never drifts to 1.2499.
QString roundedThousands(const QString &text, int places, bool keepZeros)
{
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    QString digits = negative ? trimmed.mid(1) : trimmed;
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = digits.section(QLatin1Char('.'), 1);
    // Divide by 1,000 by moving the decimal point.
    while (whole.size() < 4)
        whole.prepend(QLatin1Char('0'));
    fraction = whole.right(3) + fraction;
    whole.chop(3);
    fraction = fraction.leftJustified(places + 1, QLatin1Char('0'));
    qint64 scaled = QString(whole + fraction.left(places)).toLongLong();
    if (fraction.at(places) >= QLatin1Char('5'))
        ++scaled;
    QString out = QString::number(scaled);
    if (places > 0) {
        out = out.rightJustified(places + 1, QLatin1Char('0'));
        out.insert(out.size() - places, QLatin1Char('.'));
        if (!keepZeros) {
            while (out.endsWith(QLatin1Char('0')))
                out.chop(1);
            if (out.endsWith(QLatin1Char('.')))
                out.chop(1);
        }
    }
    return (negative ? QStringLiteral("-") : QString()) + out + QLatin1Char('k');
}

} // namespace

QString FormatNumber(const QString &number)
{
    double value = 0;
    if (!readNumber(number, &value) || value < 1000)
        return number;
    return value < 10000 ? roundedThousands(number, 1, true) : roundedThousands(number, 1, false);
}

QString FormatNumberFine(const QString &number)
{
    double value = 0;
    if (!readNumber(number, &value) || value < 1000)
        return number;
    return roundedThousands(number, 2, false);
}

QString FormatOwnBalance(const QString &number)
{
    double value = 0;
    if (readNumber(number, &value) && value > 10000)
        return FormatNumber(number);
    return number;
}

QString TwoDecimals(const QString &number)
{
    double value = 0;
    if (!readNumber(number, &value))
        return number;
    return QString::number(value, 'f', 2);
}

bool IsAmount(const QString &text)
{
    static const QRegularExpression amount(QStringLiteral(R"(^-?\d{1,15}(\.\d{1,15})?$)"));
    return amount.match(text).hasMatch();
}

QString Plain(double value)
{
    if (value == std::floor(value) && std::abs(value) < 9e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString GetMonthAbbreviation(int month)
{
    static const char *const names[] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

QString FormatDateTime(const QString &inputDateTime)
{
    const QDateTime when = QDateTime::fromString(inputDateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid())
        return inputDateTime;
    const QDate date = when.date();
    const QTime time = when.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(date.day()) + QLatin1Char('-') + GetMonthAbbreviation(date.month()) + QLatin1Char('-')
        + two(date.year() % 100) + QLatin1Char('\n') + two(hour12) + QLatin1Char('.') + two(time.minute())
        + (time.hour() >= 12 ? QStringLiteral(" PM") : QStringLiteral(" AM"));
}

} // namespace money
