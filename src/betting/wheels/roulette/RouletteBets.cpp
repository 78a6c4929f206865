/*
 * Builds the table of bet areas once and answers questions about it: which code a name is posted
 * with, and what a stake pays for a result. Codes are handed out in the order the areas are added,
 * so moving or inserting an add() call renumbers the areas after it. Each area's code is also its
 * position in the list, which lets callers index areas() and their own per-area lists alike.
 */
#include "RouletteBets.h"

namespace roulette {

namespace {

const QList<int> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

QList<int> range(int from, int to, int step = 1)
{
    QList<int> out;
    for (int n = from; n <= to; n += step)
        out.append(n);
    return out;
}

QList<int> where(bool (*keep)(int))
{
    QList<int> out;
    // Starting at 1 keeps zero out of even and black; 0 would pass both tests, so those bets would
    // win on it.
    for (int n = 1; n <= 36; ++n) {
        if (keep(n))
            out.append(n);
    }
    return out;
}

QString pair(int a, int b)
{
    return QString::number(a) + QStringLiteral("and") + QString::number(b);
}

QList<BetArea> build()
{
    QList<BetArea> table;
    for (int n = 0; n <= 36; ++n)
        table.append({QString::number(n), n, {n}});
    int code = 37;
    const auto add = [&](const QString &name, const QList<int> &numbers) { table.append({name, code++, numbers}); };
    add(QStringLiteral("1st 12"), range(1, 12));
    add(QStringLiteral("2nd 12"), range(13, 24));
    add(QStringLiteral("3rd 12"), range(25, 36));
    add(QStringLiteral("1to18"), range(1, 18));
    add(QStringLiteral("19to36"), range(19, 36));
    add(QStringLiteral("even"), where([](int n) { return n % 2 == 0; }));
    add(QStringLiteral("odd"), where([](int n) { return n % 2 == 1; }));
    add(QStringLiteral("red"), where([](int n) { return isRed(n); }));
    add(QStringLiteral("black"), where([](int n) { return !isRed(n); }));
    for (int row = 1; row <= 3; ++row)
        add(QStringLiteral("2to1row") + QString::number(row), range(row, 33 + row, 3));
    // Neighbours within a group of three: r = 0 gives 1and2 and 2and3, and no pair joins 3 to 4.
    for (int r = 0; r < 12; ++r) {
        const int first = 3 * r + 1;
        add(pair(first, first + 1), {first, first + 1});
        add(pair(first + 1, first + 2), {first + 1, first + 2});
    }
    for (int n = 1; n <= 3; ++n)
        add(pair(0, n), {0, n});
    for (int n = 1; n <= 33; ++n)
        add(pair(n, n + 3), {n, n + 3});
    add(QStringLiteral("01and2"), {0, 1, 2});
    add(QStringLiteral("02and3"), {0, 2, 3});
    for (const int b : {1, 4, 7}) {
        add(QString::number(b) + QString::number(b + 1) + QString::number(b + 3) + QStringLiteral("n")
                + QString::number(b + 4),
            {b, b + 1, b + 3, b + 4});
        add(QString::number(b + 1) + QString::number(b + 2) + QString::number(b + 4) + QStringLiteral("n")
                + QString::number(b + 5),
            {b + 1, b + 2, b + 4, b + 5});
    }
    // From 10 on a corner is named by its lowest and highest number, not by a range: "10to14"
    // covers 10, 11, 13 and 14.
    for (int b = 10; b <= 31; b += 3) {
        add(QString::number(b) + QStringLiteral("to") + QString::number(b + 4), {b, b + 1, b + 3, b + 4});
        add(QString::number(b + 1) + QStringLiteral("to") + QString::number(b + 5), {b + 1, b + 2, b + 4, b + 5});
    }
    return table;
}

} // namespace

bool isRed(int number)
{
    return reds.contains(number);
}

const QList<BetArea> &areas()
{
    static const QList<BetArea> table = build();
    return table;
}

int ExtractNumber(const QString &name)
{
    qsizetype first = 0;
    while (first < name.size() && !name.at(first).isDigit())
        ++first;
    bool ok = false;
    // The whole rest of the name must be a number: "n17" gives 17, while "17x", "37" and a name
    // without digits give -1.
    const int number = name.mid(first).toInt(&ok);
    return ok && number >= 0 && number <= 36 ? number : -1;
}

int betCode(const QString &name)
{
    static const QHash<QString, int> named = [] {
        QHash<QString, int> out;
        for (const BetArea &area : areas()) {
            if (area.code >= 37)
                out.insert(area.name, area.code);
        }
        return out;
    }();
    // Names such as "1to18" start with a digit but do not parse as a number, so they are found
    // through the hash alone.
    const auto found = named.constFind(name);
    return found != named.cend() ? *found : ExtractNumber(name);
}

int payout(const BetArea &area, int result, int stake)
{
    if (!area.numbers.contains(result) || area.numbers.isEmpty())
        return 0;
    // A stake of 50 on "1and4" with result 4 pays 50 * (36 / 2) = 900.
    return stake * (36 / int(area.numbers.size()));
}

} // namespace roulette
