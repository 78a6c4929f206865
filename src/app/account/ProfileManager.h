#pragma once

#include "Records.h"
#include "Routine.h"
#include "Services.h"

#include <QObject>

struct NotificationUser
{
    QString id, name, gender, coin, avatar, added_date, updated_date, isDeleted;
};
BOOST_DESCRIBE_STRUCT(NotificationUser, (), (id, name, gender, coin, avatar, added_date, updated_date, isDeleted))

struct notificationUserList
{
    QList<NotificationUser> List;
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(notificationUserList, (), (List, message, code))

// Turns a stored session into an open home screen: asks for the profile,
// stores the session and profile fields, makes sure the player's picture is
// in the holder, and tells the caller how it went. One per run.
class ProfileManager : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Home, Expired, Failed };
    using Done = std::function<void(Outcome)>;

    ProfileManager(Services &services, QObject *parent = nullptr);

    // Runs on the calling screen and ends with it.
    void GetProfileDetails(QObject &screen, Done done);
    // The bot players, fetched once per run; nothing shows them.
    const notificationUserList &notifications() const { return m_notifications; }
    bool ludoloaded = false;

    // The account forms' refreshes, on the calling screen. Both act on 411 by
    // opening "Login_Register". The full one keeps the referral link too and
    // tells done whether a reply was stored; the quiet one only stores.
    void setallprofiledetails(QObject &screen, std::function<void(bool stored)> done);
    void setdetails(QObject &screen);
    // The last reply of either refresh that carried a user record.
    const newLogInOutputs &LogInOutput() const { return m_kept; }

signals:
    // The balance text the home's header shows after a refresh.
    void usercoinsChanged(const QString &text);

private:
    static Routine formRefresh(QObject &screen, ProfileManager *self, bool full, std::function<void(bool)> done);
    static Routine refresh(QObject &screen, ProfileManager *self, Done done);
    static Routine fetchBots(ProfileManager &self);

    Services &m_services;
    notificationUserList m_notifications;
    newLogInOutputs m_kept;
};
