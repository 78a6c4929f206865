#pragma once

#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <boost/describe.hpp>

struct Notifications
{
    QString id, msg, added_date, updated_date, isDeleted;
};
BOOST_DESCRIBE_STRUCT(Notifications, (), (id, msg, added_date, updated_date, isDeleted))

struct ResponseDataNotification
{
    QString message;
    QList<Notifications> notification;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseDataNotification, (), (message, notification, code))

// The operator's notifications for the player, fetched each time the panel
// opens; NOdata is the notice shown when there is nothing to list.
class Notification : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool NOdata READ NOdata NOTIFY changed)
public:
    Notification(Services &services, QObject *parent = nullptr);

    QVariantList rows() const { return m_rows; }
    bool NOdata() const { return m_NOdata; }

    // Rows (number, message, date) and the notice, from a reply; a refusal
    // toasts its message.
    void show(const ResponseDataNotification &reply);

signals:
    void changed();

private:
    static Routine GetNotifications(Notification &self);

    Services &m_services;
    QVariantList m_rows;
    bool m_NOdata = false;
};
