#pragma once

#include "TableChoices.h"
#include "TableRecords.h"

#include <QStringList>

// The table families of the lobby's table list: what each shows, where it
// asks for its tables, how its rows read and what a join writes.
namespace tablelist {

struct Family
{
    QString lobbyname; // "Rummy", "Pool", "Teenpatti", "Deal", "Poker", "Ludo"
    QString tab;       // the family tab to highlight; empty leaves the highlight
    QString panel;     // the family panel shown; empty shows none
    bool playerBar = false;
    QString path;              // the list call; empty sends nothing
    bool showsRefusal = false; // 406 is toasted
    bool followsSeat = false;  // 205 goes to the table
};

// Null for a name that is no family.
const Family *family(const QString &lobbyname);

// Row texts in column order.
QList<QStringList> pointRows(const ResponseData &reply, const QString &Playernumber);
QList<QStringList> poolRows(const PoolResponseData &reply);
QList<QStringList> ludoRows(const LudoRoot &reply);

// A join from a row: fills the family's choice record and names the table
// scene; empty when the family's rows have no join.
QString join(const QString &lobbyname, const QStringList &row, const QString &Playernumber, TableChoices &choices);
// The already-seated answer: likewise, from its first seat; empty without one.
QString alreadySeated(const QString &lobbyname, const TableDataifalready &reply, TableChoices &choices);

} // namespace tablelist
