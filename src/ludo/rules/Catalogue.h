#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The fixed lists of the ludo screens: entry amounts, chat phrases and
// packs with their prices, and the prizes a board shows.
namespace ludo::catalogue {

// The entry amounts of the configuration screen, in wallet units.
const QList<int> &bidValues();
// The shown text of an amount: "500", "1k", "2.5k", "1M".
QString amountLabel(qint64 amount);

const QStringList &chatMessages();     // the 18 phrases everyone has
const QStringList &chatNames();        // the 6 packs
const QList<QStringList> &chatPacks(); // 6 phrases each
const QList<int> &chatPrices();        // by pack
const QList<int> &emojiPrices();       // by pack, after the free first one

struct Prizes
{
    qint64 first = 0;
    qint64 second = 0; // 0: no second prize
};
// What a board of that many players shows for an entry amount.
Prizes prizes(int players, qint64 entry);

} // namespace ludo::catalogue
