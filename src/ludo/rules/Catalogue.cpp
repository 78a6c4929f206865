/*
 * Supplies fixed lists of bids, chat phrases and prices, and works out amount labels and prizes.
 * The lists are built on first use and returned by reference, so callers share one copy that stays
 * valid for the life of the program. The two calculations depend only on their arguments and use
 * whole numbers throughout.
 */
#include "Catalogue.h"

namespace ludo::catalogue {

const QList<int> &bidValues()
{
    static const QList<int> values = {50, 100, 500, 1000, 2500, 5000, 10000, 50000};
    return values;
}

// A whole number of thousands (or millions) shows no decimal; any other
// amount one, rounded half up on the digits, so 1,950 shows 2.0k.
QString amountLabel(qint64 amount)
{
    // Works on the magnitude and puts the sign back at the end, so negative amounts round like
    // positive ones: -1,950 shows -2.0k.
    const auto shortened = [](qint64 value, qint64 unit, QChar suffix) -> QString {
        const qint64 magnitude = value < 0 ? -value : value;
        QString text;
        // An exact multiple skips the decimal, so 5,000 shows 5k and not 5.0k.
        if (magnitude % unit == 0) {
            text = QString::number(magnitude / unit);
        } else {
            // Counts tenths of the unit, with half a unit added before the division. For 1,949
            // that is (19,490 + 500) / 1,000 = 19, shown as 1.9k.
            const qint64 tenths = (magnitude * 10 + unit / 2) / unit;
            text = QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
        }
        return (value < 0 ? QStringLiteral("-") : QString()) + text + suffix;
    };
    // Millions are tested first, because such amounts would pass the thousands test as well.
    if (amount >= 1000000 || amount <= -1000000)
        return shortened(amount, 1000000, QLatin1Char('M'));
    if (amount >= 1000 || amount <= -1000)
        return shortened(amount, 1000, QLatin1Char('k'));
    return QString::number(amount);
}

const QStringList &chatMessages()
{
    static const QStringList phrases = {
        QStringLiteral("Please don't kill"),
        QStringLiteral("Play Fast"),
        QStringLiteral("I will eat you"),
        QStringLiteral("You are good"),
        QStringLiteral("Well played"),
        QStringLiteral("Today is your day"),
        QStringLiteral("Hehehe"),
        QStringLiteral("Unlucky"),
        QStringLiteral("Thanks"),
        QStringLiteral("Yeah"),
        QStringLiteral("bye bye"),
        QStringLiteral("Good Game"),
        QStringLiteral("Oops"),
        QStringLiteral("Today is my day"),
        QStringLiteral("All the best"),
        QStringLiteral("Hi"),
        QStringLiteral("Hello"),
        QStringLiteral("Nice move"),
    };
    return phrases;
}

const QStringList &chatNames()
{
    static const QStringList names = {QStringLiteral("Motivate"), QStringLiteral("Emoticons"), QStringLiteral("Cheers"),
        QStringLiteral("Gags"), QStringLiteral("Laughing"), QStringLiteral("Talking")};
    return names;
}

const QList<QStringList> &chatPacks()
{
    // Six packs of six phrases, matching the six entries of chatNames() and chatPrices(); keep the
    // three lists the same length.
    static const QList<QStringList> packs = {
        {QStringLiteral("Never give up"), QStringLiteral("You can do it"), QStringLiteral("I know you have it in you!"),
            QStringLiteral("You play like a pro!"), QStringLiteral("You can win now!"),
            QStringLiteral("You're great!")},
        {QStringLiteral(":)"), QStringLiteral(":("), QStringLiteral(":o"), QStringLiteral(";D"), QStringLiteral(":P"),
            QStringLiteral(":|")},
        {QStringLiteral("Keep it going"), QStringLiteral("Go opponents!"), QStringLiteral("Fabulastic"),
            QStringLiteral("You're awesome"), QStringLiteral("Best shot ever"), QStringLiteral("That was amazing")},
        {QStringLiteral("OMG"), QStringLiteral("LOL"), QStringLiteral("ROFL"), QStringLiteral("O'RLY?!"),
            QStringLiteral("CYA"), QStringLiteral("YOLO")},
        {QStringLiteral("Hahaha!!!"), QStringLiteral("Ho ho ho!!!"), QStringLiteral("Mwhahahaa"),
            QStringLiteral("Jejeje"), QStringLiteral("Booooo!"), QStringLiteral("Muuuuuuuhhh!")},
        {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("I don't know"), QStringLiteral("Maybe"),
            QStringLiteral("Definitely"), QStringLiteral("Of course")},
    };
    return packs;
}

const QList<int> &chatPrices()
{
    static const QList<int> prices = {500, 1000, 50000, 10000, 25000, 50000};
    return prices;
}

const QList<int> &emojiPrices()
{
    static const QList<int> prices = {1000, 5000, 10000, 50000, 100000};
    return prices;
}

// For two to four players the two prizes add up to all the entries paid. With an entry of 100, two
// players give 200 and 0, three give 200 and 100, and four give 300 and 100. Any other count gives
// a single entry and no second prize.
Prizes prizes(int players, qint64 entry)
{
    switch (players) {
    case 2: return {2 * entry, 0};
    case 3: return {2 * entry, entry};
    case 4: return {3 * entry, entry};
    default: return {entry, 0};
    }
}

} // namespace ludo::catalogue
