#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <boost/describe.hpp>

struct Ticket
{
    QString id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted;
};
BOOST_DESCRIBE_STRUCT(
    Ticket, (), (id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted))

struct TicketRootObject
{
    QString message;
    QList<Ticket> tickets;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(TicketRootObject, (), (message, tickets, code))

struct CreateObject
{
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(CreateObject, (), (message, code))

namespace tickets {

// "Pending", "Processing", "Resolved"; any other code keeps the row's own text.
QString statusLabel(const QString &status, const QString &otherwise);
// "Withdraw", "Deposit", "Others"; likewise.
QString categoryLabel(const QString &category, const QString &otherwise);
// The category a label sends: "Withdraw" 1, "Deposit" 2, anything else 3.
int categoryNumber(const QString &label);
// One row per ticket in reply order: number, description, status, category, date.
QVariantList rows(const TicketRootObject &reply);

} // namespace tickets
