/*
 * Reads card ids into a suit, a rank and a value, and finds the label of a teen patti or poker
 * hand from them. Both entry points go through readAll, which stops at the first card it cannot
 * read; the hand then carries the error and keeps code 0. teenPatti judges three sorted values
 * directly, while poker turns suits into small numbers and leaves the ranking to pokerCode. The
 * codes double as indexes into the label arrays, so the two have to change together.
 */
#include "TableHands.h"

#include "CardId.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tablehands {

namespace {

// The table is in lower case, so the rank has to be normalised first, as readCard does. 0 cannot
// be a card's value and so marks an unknown or empty rank.
int valueOf(const QString &rank)
{
    static const std::array<std::pair<const char *, int>, 13> table{{{"a", 14}, {"k", 13}, {"q", 12}, {"j", 11},
        {"10", 10}, {"9", 9}, {"8", 8}, {"7", 7}, {"6", 6}, {"5", 5}, {"4", 4}, {"3", 3}, {"2", 2}}};
    for (const auto &[text, value] : table)
        if (rank == QLatin1String(text))
            return value;
    return 0;
}

struct ReadHand
{
    std::vector<int> values; // in card order, each with its suit
    std::vector<QString> suits;
    QString error;
};

ReadHand readAll(const QStringList &ids)
{
    ReadHand hand;
    for (const QString &id : ids) {
        const TableCard card = readCard(id);
        if (card.value == 0) {
            hand.error = QStringLiteral("Invalid card rank: ") + card.rank;
            return hand;
        }
        hand.values.push_back(card.value);
        hand.suits.push_back(card.suit);
    }
    return hand;
}

bool teenPattiSequence(int low, int mid, int high)
{
    // Only A-2-3 and A-K-Q wrap: the values are sorted, so the ace is last.
    return (mid == low + 1 && high == mid + 1) || (low == 2 && mid == 3 && high == 14)
        || (low == 12 && mid == 13 && high == 14);
}

// The highest value ending a run of five consecutive values, 0 for none.
int straightTop(const std::array<bool, 15> &present)
{
    int run = 0;
    int top = 0;
    for (int v = 2; v <= 14; ++v) {
        run = present[std::size_t(v)] ? run + 1 : 0;
        if (run >= 5)
            top = v;
    }
    return top;
}

} // namespace

// An id such as "bl_K" becomes suit "bl", rank "k" and value 13. One with nothing after the suit
// gets an empty rank and value 0, which readAll reports as an error.
TableCard readCard(const QString &id)
{
    const QString text = cards::normalised(id);
    TableCard card;
    card.suit = text.left(2);
    card.rank = text.mid(2);
    card.value = valueOf(card.rank);
    return card;
}

Hand teenPatti(const QStringList &ids)
{
    Hand hand;
    const ReadHand read = readAll(ids);
    if (!read.error.isEmpty() || read.values.size() != 3) {
        hand.error = read.error.isEmpty() ? QStringLiteral("A teen patti hand has three cards") : read.error;
        return hand;
    }
    std::vector<int> sorted = read.values;
    // Sorting puts equal values side by side, so a pair shows as low == mid or mid == high, and
    // A-2-3 arrives as 2, 3, 14.
    std::sort(sorted.begin(), sorted.end());
    const int low = sorted[0], mid = sorted[1], high = sorted[2];
    const bool colour = read.suits[0] == read.suits[1] && read.suits[1] == read.suits[2];
    const bool sequence = teenPattiSequence(low, mid, high);
    static const std::array<const char *, 7> labels{
        "", "SET", "PURE SEQUENCE", "SEQUENCE", "COLOR", "PAIR", "HIGH CARD"};
    // The first match wins, so the stronger hands are tested first: 2, 3 and ace of one suit are
    // both a sequence and a colour, and get code 2.
    if (low == mid && mid == high)
        hand.code = 1;
    else if (sequence && colour)
        hand.code = 2;
    else if (sequence)
        hand.code = 3;
    else if (colour)
        hand.code = 4;
    else if (low == mid || mid == high)
        hand.code = 5;
    else
        hand.code = 6;
    hand.label = QString::fromLatin1(labels[std::size_t(hand.code)]);
    return hand;
}

// Needs a suit for each value, and values within 2 to 14, because they index the arrays directly.
int pokerCode(std::span<const int> values, std::span<const int> suits)
{
    std::array<int, 15> count{};
    std::array<std::array<bool, 15>, 8> bySuit{};
    std::array<int, 8> suitCount{};
    std::array<bool, 15> present{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto v = std::size_t(values[i]);
        const auto s = std::size_t(suits[i]) % 8; // seven cards have at most seven suits
        ++count[v];
        present[v] = true;
        bySuit[s][v] = true;
        ++suitCount[s];
    }
    int flushTop = 0;
    bool flush = false;
    for (std::size_t s = 0; s < bySuit.size(); ++s) {
        flush = flush || suitCount[s] >= 5;
        // A straight flush needs the run inside one suit; a flush beside a straight is not enough.
        // Hearts 2, 5, 6, 7, 8 with the nine of spades hold both, but the hearts run only four
        // long, so flushTop stays 0 and the result is 5.
        flushTop = std::max(flushTop, straightTop(bySuit[s]));
    }
    int four = 0, three = 0, pairs = 0, atLeastTwo = 0;
    // K K K 7 7 gives three = 1 and atLeastTwo = 2, a full house, and so do two triples. K K 7 7
    // gives pairs = 2. A lone triple adds one to pairs and one to atLeastTwo.
    for (int c : count) {
        four += c == 4;
        three += c == 3;
        pairs += c / 2;
        atLeastTwo += c >= 2;
    }
    if (flushTop == 14)
        return 1;
    if (flushTop != 0)
        return 2;
    if (four)
        return 3;
    if (three && atLeastTwo >= 2)
        return 4;
    if (flush)
        return 5;
    if (straightTop(present))
        return 6;
    // Fours and full houses have returned by now, so two pairs here are two different ranks; a
    // lone triple counts as one and falls through to code 7.
    if (pairs >= 2)
        return 8;
    if (three)
        return 7;
    return atLeastTwo ? 9 : 10;
}

Hand poker(const QStringList &ids)
{
    static const std::array<const char *, 11> labels{"", "", "STRAIGHT FLUSH", "FOUR OF A KIND", "FULL HOUSE", "FLUSH",
        "STRAIGHT", "THREE OF KIND", "TWO PAIR", "PAIR", "HIGH CARD"};
    Hand hand;
    const ReadHand read = readAll(ids);
    if (!read.error.isEmpty()) {
        hand.error = read.error;
        return hand;
    }
    if (read.values.size() == 2) {
        // No middle card yet: no value sum goes with the hole cards.
        hand.code = read.values[0] == read.values[1] ? 9 : 10;
    } else {
        std::vector<int> suits;
        std::vector<QString> names;
        // Numbers the suits in order of first appearance: suits a, b, a become 0, 1, 0. The
        // position is taken from insert's result because growing the vector invalidates the old
        // iterator.
        for (const QString &suit : read.suits) {
            auto at = std::find(names.begin(), names.end(), suit);
            if (at == names.end())
                at = names.insert(names.end(), suit);
            suits.push_back(int(at - names.begin()));
        }
        hand.code = pokerCode(read.values, suits);
        for (int v : read.values)
            hand.valueSum += v;
    }
    hand.label = QString::fromLatin1(labels[std::size_t(hand.code)]);
    return hand;
}

} // namespace tablehands
