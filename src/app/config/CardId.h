#pragma once

#include <QString>

// The card names that the tables and rounds send: a two-letter suit code
// ("rp" hearts, "bl" clubs, "rs" diamonds, "bp" spades) and a rank code
// ("a", "2" … "10", "j", "q", "k"), in any letter case and with any
// underscores. The printed jokers are "jkr1" and "jkr2".
namespace cards {

enum Suit { Hearts = 0, Clubs = 1, Diamonds = 2, Spades = 3, NoSuit = 4 };

struct Card
{
    Suit suit = NoSuit;
    int rank = 0; // 1 ace … 13 king; 0 unknown or a joker
    bool joker = false;
    bool valid() const { return joker || (suit != NoSuit && rank > 0); }
};

QString normalised(const QString &id);
Card read(const QString &id);
// "A", "2" … "10", "J", "Q", "K"; empty for none.
QString rankText(int rank);

} // namespace cards
