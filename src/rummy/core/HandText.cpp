/*
 * Writes the hand's groups as JSON text, testing each non-empty group as a sequence first and then
 * as a set, in the same order as melds::judge. Without such groups the result is "[]".
 */
#include "HandText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString handGroupsText(const QList<QStringList> &groups, int wildRank, const melds::Rules &rules)
{
    QStringList rendered;
    for (const QStringList &group : groups) {
        if (group.isEmpty())
            continue;
        QString kind = QStringLiteral("0");
        if (melds::IsSequence(group, wildRank, rules))
            kind = QStringLiteral("5");
        else if (melds::AreAllCardsSameRank(group, wildRank))
            kind = QStringLiteral("6");
        // The ids pass through QJsonDocument, which does their quoting and escaping; the text
        // around them is fixed.
        QJsonArray cards;
        for (const QString &id : group)
            cards.append(id.toUpper());
        // Built by hand so that card_group stands before cards.
        rendered.append(QStringLiteral("{\"card_group\":\"") + kind + QStringLiteral("\",\"cards\":")
            + QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact)) + QLatin1Char('}'));
    }
    return QLatin1Char('[') + rendered.join(QLatin1Char(',')) + QLatin1Char(']');
}
