#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Every wallet list (statement, earnings, withdrawals, game histories) is one
// row of this data over one loader: where to ask, which member holds the
// entries, what each column shows and how a refusal is taken.
namespace lists {

enum class Cell {
    Text,       // the field as received
    Date,       // the list date format; other text as received
    Status,     // the list's own status words
    Serial,     // place in the reply, from 1
    Signed,     // a statement amount: "(+100)", "(-25.5)", "(0)"
    ExtraBonus, // extra_bonus_amount when extra_bonus is "1", else "0"
};

struct Column
{
    QString field;
    Cell kind = Cell::Text;
    QString title;
};

struct StatusWords
{
    QList<QPair<QString, QString>> words; // status value -> word
    QString fallback;
    QString wordFor(const QString &status) const;
};

enum class Refusal {
    Empty,     // old rows go, the empty state shows
    KeepRows,  // old rows stay, the empty state shows
    Unchanged, // nothing on the list changes
};

struct ListShape
{
    QString path;
    QByteArray header = QByteArrayLiteral("Token");
    QString member;
    QList<Column> columns;
    bool newestLast = false; // entries shown from the reply's last to its first
    bool codeTested = true;
    bool sendsToken = true; // false: the form carries the user id alone
    Refusal refusal = Refusal::Empty;
    bool refusalToast = false;
    QString messageMember = QStringLiteral("message");
    StatusWords status;
    // Replies that carry bank or identity details stay out of the log.
    bool logReply = true;
};

struct Row
{
    QStringList cells;
    int tone = 0; // the sign of a Signed cell: 1 gain, -1 loss, 0 neither
};

// What one reply does to a list.
struct Fill
{
    bool changes = true;     // false: the list stays exactly as it was
    bool replaceRows = true; // false: the earlier rows stay
    QList<Row> rows;
    bool empty = false;
    QString toast;
};

Fill fill(const ListShape &shape, const QJsonObject &reply);

// "100.00" -> "100", tone 1; "-25.50" -> "-25.5", tone -1. The full stop is
// the decimal point whatever the device's format; other text comes back as
// received with tone 0.
QString shortestAmount(const QString &amount, int *tone);

// The whole-number value of decimal text: "100.00" and "100" give 100; text
// that is no number gives 0.
qint64 wholeNumber(const QString &text);

} // namespace lists
