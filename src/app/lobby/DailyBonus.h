#pragma once

#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <boost/describe.hpp>

struct WelcomeBonus
{
    QString id, coin, game_played, added_date, updated_date;
};
BOOST_DESCRIBE_STRUCT(WelcomeBonus, (), (id, coin, game_played, added_date, updated_date))

struct WelcomBonusRoot
{
    QString message;
    QString today_collected;
    int collected_days = 0;
    QList<WelcomeBonus> welcome_bonus;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(WelcomBonusRoot, (), (message, today_collected, collected_days, welcome_bonus, code))

struct WelcomBonusCollectRoot
{
    QString message, coin;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(WelcomBonusCollectRoot, (), (message, coin, code))

namespace bonus {

// What the check on entering the home does with a reply.
enum class Opening { Open, Hide, Nothing };
Opening automatic(const WelcomBonusRoot &reply);
// One tile per day: its coin and whether it is collected.
QVariantList tiles(const WelcomBonusRoot &reply);
// 411 ends the session: everything is erased and the app starts over.
bool endsSession(Services &services, const WelcomBonusRoot &reply);
// Runs on the home, 1 s after it is entered, and opens the popup when today's
// bonus is still to be taken.
Routine check(QObject &home, Services &services);

} // namespace bonus

// The daily welcome bonus popup. Opened by the check with the days it read,
// or by the bonus button with none, when it asks the server first and shows
// itself on a good answer.
class DailyBonus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool abandoned READ abandoned NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
public:
    DailyBonus(Services &services, const QVariantMap &arguments, QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    bool abandoned() const { return m_abandoned; }
    bool busy() const { return m_busy; }
    QVariantList days() const { return m_days; }

    Q_INVOKABLE void collectreward();

signals:
    void shownChanged();
    void busyChanged();
    void daysChanged();

private:
    static Routine OnClickCollectReward(DailyBonus &self);
    static Routine collect(DailyBonus &self);
    void show(const QVariantList &days);
    void hide(bool abandoned);

    Services &m_services;
    QVariantList m_days;
    bool m_shown = false;
    bool m_abandoned = false;
    bool m_busy = false;
};
