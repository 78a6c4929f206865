#pragma once

#include "CardFixture.h"
#include "CoinTable.h"

// What the coin, dice and wheel rounds' tests share beside the card fixture.
namespace wheel {

// A status with `bots` bot seats and the fields given.
inline QByteArray status(const QString &id, const QString &state, const QJsonObject &round, const QJsonObject &extra,
    const QStringList &cards = {}, int bots = 6)
{
    QJsonObject body = QJsonDocument::fromJson(CardFixture<QObject>::status(id, state, round, cards, extra)).object();
    QJsonArray seats = body.value(QStringLiteral("bot_user")).toArray();
    while (seats.size() > bots)
        seats.removeLast();
    body.insert(QStringLiteral("bot_user"), seats);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

inline int playerChips(const CoinTable &table)
{
    int n = 0;
    for (const CoinTable::Coin &coin : table.coins())
        n += coin.player;
    return n;
}

inline int paidTo(const CoinTable &table, const QString &target)
{
    int n = 0;
    for (const CoinTable::Coin &coin : table.coins())
        n += coin.stage == CoinTable::Stage::Payout && coin.target == target;
    return n;
}

} // namespace wheel
