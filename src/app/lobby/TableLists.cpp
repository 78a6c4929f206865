/*
 * Maps a lobby name to its table family, turns list replies into rows of text, and turns a chosen
 * row or an existing seat into a table scene. The row builders and join() share an unwritten
 * contract: join() picks cells by position, so a column moved in one must be moved in the other.
 * Both join functions write the caller's choices and return the scene name.
 */
#include "TableLists.h"

using namespace Qt::Literals::StringLiterals;

namespace tablelist {

const Family *family(const QString &lobbyname)
{
    // Built on the first call and kept for the whole run, so the returned pointers stay valid and
    // callers must not delete them. Names match exactly, case included.
    static const QList<Family> families = {
        {u"Pool"_s, u"Pool_rummy"_s, u"Pool"_s, true, u"api/RummyPool/get_table_master"_s, false, true},
        {u"Rummy"_s, u"Point_rummy"_s, u"Rummy"_s, true, u"api/rummy/get_table_master"_s, true, true},
        {u"Teenpatti"_s, u"Teen_patti"_s, u"Teenpatti"_s, false, {}, false, false},
        {u"Deal"_s, u"Deal_rummy"_s, u"Deal"_s, false, {}, false, false},
        {u"Poker"_s, u"Poker"_s, u"Poker"_s, false, {}, false, false},
        {u"Ludo"_s, {}, {}, false, u"api/ludo/get_table_master"_s, false, false},
    };
    for (const Family &f : families) {
        if (f.lobbyname == lobbyname)
            return &f;
    }
    return nullptr;
}

QList<QStringList> pointRows(const ResponseData &reply, const QString &Playernumber)
{
    QList<QStringList> rows;
    // The player count comes from the caller's selection, not from the record's own no_of_players,
    // and join() later reads it back from column 2.
    for (const TableData &t : reply.table_data)
        rows.append({t.point_value, t.boot_value, Playernumber, t.online_members});
    return rows;
}

QList<QStringList> poolRows(const PoolResponseData &reply)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < reply.table_data.size(); ++i) {
        const PoolTableData &t = reply.table_data.at(i);
        // Numbering starts at 1: a first table with pool_point "101" gives "1", "Pool-101", then
        // its boot value and members online.
        rows.append({QString::number(i + 1), QStringLiteral("Pool-") + t.pool_point, t.boot_value, t.online_members});
    }
    return rows;
}

QList<QStringList> ludoRows(const LudoRoot &reply)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < reply.table_data.size(); ++i) {
        const TableData &t = reply.table_data.at(i);
        rows.append({QString::number(i + 1), t.boot_value, t.online_members});
    }
    return rows;
}

QString join(const QString &lobbyname, const QStringList &row, const QString &Playernumber, TableChoices &choices)
{
    // The size check covers the highest index read, 2. A row of "0.5", "40", "2", "7" gives boot
    // value "40" and "2" players.
    if (lobbyname == QLatin1String("Rummy") && row.size() > 2) {
        choices.rum.no_of_players = row.at(2);
        choices.rum.boot_value = row.at(1);
        return QStringLiteral("Rummy_13");
    }
    // Pool rows have no player column, so the count comes from the argument and the boot value
    // sits in column 2.
    if (lobbyname == QLatin1String("Pool") && row.size() > 2) {
        choices.pool_data.no_of_players = Playernumber;
        choices.pool_data.boot_value = row.at(2);
        return QStringLiteral("Pool_Rummy");
    }
    return {};
}

QString alreadySeated(const QString &lobbyname, const TableDataifalready &reply, TableChoices &choices)
{
    // first() needs a non-empty list; without a seat the choices stay untouched.
    if (reply.table_data.isEmpty())
        return {};
    const PlayerData &seat = reply.table_data.first();
    if (lobbyname == QLatin1String("Rummy")) {
        choices.rum.no_of_players = seat.no_of_players;
        choices.rum.boot_value = seat.boot_value;
        return QStringLiteral("Rummy_13");
    }
    if (lobbyname == QLatin1String("Pool")) {
        // Pool takes the player count from the reply itself, where Rummy takes it from the seat.
        choices.pool_data.no_of_players = reply.no_of_players;
        choices.pool_data.boot_value = seat.boot_value;
        return QStringLiteral("Pool_Rummy");
    }
    return {};
}

} // namespace tablelist
