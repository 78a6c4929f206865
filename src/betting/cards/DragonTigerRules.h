#pragma once

#include <QString>
#include <QStringList>

// The small rules of the Dragon vs Tiger screens.
namespace dragontiger {

// A number as a single-precision value with at most 7 significant digits:
// 123456.78 reads 123456.8, 15.000001 reads 15.
QString SevenDigits(double value);
// a - b for two decimal texts, to as many decimals as the finer of them has
// (at most six), without trailing zeros: "1234567.89" - "1234500.25" = "67.64".
QString Difference(const QString &a, const QString &b);
// "[10,50,10]": the entries joined by commas in brackets, no spaces or quotes.
QString ListToString(const QStringList &list);
// The rank of a card picture's name: ace 1, "j" 11, "q" 12, "k" 13, else the
// number after the two-letter suit; anything else -1, below every card.
int ParseNumber(const QString &name);
// The area of a local bot's chip from a draw of 0 to 9: 0-3 Dragon, 5-6
// Tiger, the rest Tie.
int BotArea(int draw);
// Every card picture's name, the suit code then the rank ("rpa" … "bpk").
QStringList AllCards();

} // namespace dragontiger
