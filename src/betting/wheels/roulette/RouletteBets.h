#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The roulette table's bet areas: the 37 numbers and the 96 named areas, each
// with the code it is posted with and the numbers it covers. One table serves
// posting, drawing and the table's own payout display.
namespace roulette {

struct BetArea
{
    QString name;       // as the table names it ("17", "1and4", "124n5", "2to1row1")
    int code = -1;      // 0 to 36 for a number, 37 to 132 for the named areas
    QList<int> numbers; // the numbers it covers
};

// All 133 areas, the numbers 0 to 36 first, then codes 37 to 132 in order.
const QList<BetArea> &areas();

// The code of an area's name: a named area's code, else the number the name
// holds from its first digit on (0 to 36), else -1.
int betCode(const QString &name);
int ExtractNumber(const QString &name);

// The display payout of a stake on an area when `result` wins: 36 divided by
// the numbers covered (whole numbers), stake included; 0 when it loses.
int payout(const BetArea &area, int result, int stake);

bool isRed(int number);

} // namespace roulette
