/*
 * Converts room events and properties between typed values and the JSON or text that travels.
 * Incoming data passes through Content::fromJson first, then through the reader that fits the
 * event. The readers check form as well as type and return nothing for a mismatch, so a caller
 * gets a complete value or none.
 */
#include "RoomEvents.h"

#include <QJsonValue>
#include <QStringList>

namespace ludo::wire {

Content Content::numbers(const QList<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return of(parts.join(QLatin1Char(';')));
}

QJsonObject Content::toJson() const
{
    switch (type) {
    case Type::Integer: return {{QStringLiteral("type"), QStringLiteral("int")}, {QStringLiteral("value"), number}};
    case Type::Text: return {{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("value"), text}};
    case Type::None: break;
    }
    return {{QStringLiteral("type"), QStringLiteral("none")}};
}

Content Content::fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QString type = object.value(QStringLiteral("type")).toString();
    const QJsonValue inner = object.value(QStringLiteral("value"));
    // The comparison rejects fractions and numbers beyond int: 2.5 does not equal its toInt
    // result, so the content becomes none.
    if (type == QLatin1String("int") && inner.isDouble() && inner.toDouble() == double(inner.toInt()))
        return integer(inner.toInt());
    if (type == QLatin1String("text") && inner.isString())
        return of(inner.toString());
    return none();
}

// "6;1" with count 2 gives 6 and 1, and with count 3 nothing. Splitting an empty text still yields
// one part, which fails as a number, so it is refused for a count of 1 too.
std::optional<QList<int>> numbers(const Content &content, int count)
{
    if (content.type != Content::Type::Text)
        return std::nullopt;
    const QStringList parts = content.text.split(QLatin1Char(';'));
    if (parts.size() != count)
        return std::nullopt;
    QList<int> values;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

std::optional<int> integer(const Content &content)
{
    if (content.type != Content::Type::Integer)
        return std::nullopt;
    return content.number;
}

namespace {

// Matching the whole tail from the end avoids splitting: "a;b;Ann" from Ann gives "a;b". A text of
// just ";Ann" gives an empty message, which differs from nothing.
std::optional<QString> beforeSender(const Content &content, const QString &sender)
{
    if (content.type != Content::Type::Text)
        return std::nullopt;
    const QString tail = QLatin1Char(';') + sender;
    if (content.text.endsWith(tail))
        return content.text.left(content.text.size() - tail.size());
    return std::nullopt;
}

} // namespace

std::optional<QString> chatText(const Content &content, const QString &senderNickname)
{
    return beforeSender(content, senderNickname);
}

std::optional<int> chatEmoji(const Content &content, const QString &senderNickname)
{
    const std::optional<QString> index = beforeSender(content, senderNickname);
    bool ok = false;
    // Without an index ok stays false, so a wrong sender and a malformed number both end in the
    // refusal below.
    const int value = index ? index->toInt(&ok) : -1;
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// These names are part of matchKey, so changing one changes the keys of its tables.
QString typeName(TableType type)
{
    switch (type) {
    case TableType::FourPlayer: return QStringLiteral("FourPlayer");
    case TableType::Private: return QStringLiteral("Private");
    case TableType::TwoPlayer: break;
    }
    return QStringLiteral("TwoPlayer");
}

QString matchKey(const Mode &mode, TableType type, qint64 amount)
{
    return mode.name() + typeName(type) + QString::number(amount);
}

// Values 6 and 3 with delays 0.5 and 1.25 become "6,3;0.5,1.25". Delays keep six significant
// digits, so 1.2345678 is written as 1.23457.
QString writeBots(const BotLists &lists)
{
    QStringList values;
    for (int value : lists.values)
        values << QString::number(value);
    QStringList delays;
    for (double delay : lists.delays)
        delays << QString::number(delay, 'g', 6); // always "." whatever the locale
    return values.join(QLatin1Char(',')) + QLatin1Char(';') + delays.join(QLatin1Char(','));
}

// One bad entry refuses the whole text. An empty list is refused as well, because its single empty
// part is not a number.
std::optional<BotLists> readBots(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return std::nullopt;
    BotLists lists;
    for (const QString &part : parts.at(0).split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 1 || value > 6)
            return std::nullopt;
        lists.values.append(value);
    }
    for (const QString &part : parts.at(1).split(QLatin1Char(','))) {
        bool ok = false;
        const double delay = part.toDouble(&ok);
        if (!ok || delay < 0)
            return std::nullopt;
        lists.delays.append(delay);
    }
    // Equal lengths let a value and its delay share an index.
    if (lists.values.size() != lists.delays.size())
        return std::nullopt;
    return lists;
}

} // namespace ludo::wire
