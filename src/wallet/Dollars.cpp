#include "Dollars.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace dollars {
namespace {

std::optional<double> decimal(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

bool rateUsable(const QString &rate)
{
    const auto value = decimal(rate);
    return value && *value > 0;
}

std::optional<float> fromRupees(const QString &rupees, const QString &rate)
{
    const auto amount = decimal(rupees);
    const auto perDollar = decimal(rate);
    if (!amount || !perDollar || !(*perDollar > 0))
        return std::nullopt;
    return float(*amount) / float(*perDollar);
}

QString plain(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString twoDecimals(float value)
{
    return QString::asprintf("%05.2f", double(value));
}

} // namespace dollars
