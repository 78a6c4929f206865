#include "RummyRecords.h"

#include <QJsonArray>
#include <QJsonDocument>

QString payloadField(const char *name, const QString &value)
{
    // The writer's own quoting, from a one-item array.
    const QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":")
        + QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

FlattenedUserCards flatten(const GameUserCard &entry)
{
    FlattenedUserCards flat;
    flat.user_id = entry.user.user_id;
    for (qsizetype i = 0; i < entry.user.cards.size(); ++i) {
        if (i > 0)
            flat.all_cards.append(QStringLiteral("Empty"));
        flat.all_cards.append(entry.user.cards.at(i).cards);
    }
    return flat;
}
