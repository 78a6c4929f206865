#include "BaccaratHands.h"

#include "CardId.h"

namespace baccarat {

namespace {

int points(const QString &card)
{
    const int rank = cards::read(card).rank;
    return rank >= 10 ? 0 : rank;
}

} // namespace

// The fifth card is the Player's when the Player drew, which the first four
// tell: no natural eight or nine, and a Player total of five or less.
Hands hands(const QStringList &dealt)
{
    Hands hands;
    for (int i = 0; i < std::min<qsizetype>(dealt.size(), 4); ++i)
        (i % 2 == 0 ? hands.player : hands.banker).append(i);
    if (dealt.size() <= 4)
        return hands;
    const int player = (points(dealt.at(0)) + points(dealt.at(2))) % 10;
    const int banker = (points(dealt.at(1)) + points(dealt.at(3))) % 10;
    if (player <= 5 && banker < 8) {
        hands.player.append(4);
        if (dealt.size() > 5)
            hands.banker.append(5);
    } else {
        hands.banker.append(4);
    }
    return hands;
}

} // namespace baccarat
