#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The hand labels of the teen patti and poker tables. Both read card ids the
// same way (letter case and "_" ignored, the first two characters the suit,
// the rest the rank) and only label the player's own hand: the server alone
// compares hands.
namespace tablehands {

struct TableCard
{
    QString suit;
    QString rank;
    int value = 0; // 2 … 14 (ace); 0 for a rank that is not a card's
};

TableCard readCard(const QString &id);

struct Hand
{
    int code = 0;     // 0 when a card could not be read
    QString label;    // empty for poker's royal flush, which keeps the last label
    int valueSum = 0; // poker: the sum of the values of five or more cards
    QString error;    // "Invalid card rank: …"
    bool ok() const { return code != 0; }
};

// 1 SET … 6 HIGH CARD; the ace is also low in A-2-3.
Hand teenPatti(const QStringList &ids);

// Two hole cards, then the middle cards; 1 royal flush … 10 high card, the
// ace high only. Among six or seven cards any five may form the straight or
// the flush.
Hand poker(const QStringList &ids);

// The code of cards already read (values 2 … 14, suits as small integers).
int pokerCode(std::span<const int> values, std::span<const int> suits);

} // namespace tablehands
