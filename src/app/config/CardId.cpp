/*
 * Turns card ids into a suit, a rank and a joker flag, and ranks back into text. read() normalises
 * first, so "RP_A" becomes "rpa", the ace of hearts. An unknown suit or rank raises no error but
 * keeps its empty value, so callers need to ask Card::valid().
 */
#include "CardId.h"

namespace cards {

QString normalised(const QString &id)
{
    QString out = id.toLower();
    out.remove(QLatin1Char('_'));
    return out.trimmed();
}

Card read(const QString &id)
{
    const QString text = normalised(id);
    Card card;
    if (text == QLatin1String("jkr1") || text == QLatin1String("jkr2")) {
        card.joker = true;
        return card;
    }
    const QString suit = text.left(2);
    if (suit == QLatin1String("rp"))
        card.suit = Hearts;
    else if (suit == QLatin1String("bl"))
        card.suit = Clubs;
    else if (suit == QLatin1String("rs"))
        card.suit = Diamonds;
    else if (suit == QLatin1String("bp"))
        card.suit = Spades;
    // Everything after the two suit letters is the rank, so "bl10" leaves "10".
    const QString rank = text.mid(2);
    if (rank == QLatin1String("a"))
        card.rank = 1;
    else if (rank == QLatin1String("j"))
        card.rank = 11;
    else if (rank == QLatin1String("q"))
        card.rank = 12;
    else if (rank == QLatin1String("k"))
        card.rank = 13;
    else {
        bool ok = false;
        const int value = rank.toInt(&ok);
        // Numbers outside 2 to 10 become 0: "rp1" is not an ace and "rp11" is not a jack, as those
        // have letters.
        card.rank = ok && value >= 2 && value <= 10 ? value : 0;
    }
    return card;
}

QString rankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return rank >= 2 && rank <= 10 ? QString::number(rank) : QString();
    }
}

} // namespace cards
