/*
 * Fetches the state of the welcome bonus and shows it as a popup of day tiles. There are two ways
 * in: check runs on the home and opens the panel with the days it read, while a popup opened
 * without days asks the server itself. Both let endsSession look at the reply first and build
 * their tiles with the same function. Collecting sends a second request, refreshes the wallet if
 * the home is still showing, and closes the popup.
 */
#include "DailyBonus.h"

#include "SetHomePageDetails.h"

Q_LOGGING_CATEGORY(lcBonus, "cardroom.bonus")

namespace bonus {

Opening automatic(const WelcomBonusRoot &reply)
{
    if (reply.code != 200)
        return Opening::Nothing;
    // With 7 days listed and 7 collected nothing is left to take. An empty list ends here too,
    // since 0 >= 0, so the popup is not opened without tiles.
    if (reply.collected_days >= reply.welcome_bonus.size())
        return Opening::Hide;
    return reply.today_collected == QLatin1String("0") ? Opening::Open : Opening::Nothing;
}

QVariantList tiles(const WelcomBonusRoot &reply)
{
    QVariantList out;
    // Days are collected in order, so a collected_days of 2 marks the tiles at 0 and 1 and leaves
    // the rest open.
    for (qsizetype i = 0; i < reply.welcome_bonus.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("coin"), reply.welcome_bonus.at(i).coin},
            {QStringLiteral("collected"), i < reply.collected_days}});
    return out;
}

bool endsSession(Services &services, const WelcomBonusRoot &reply)
{
    if (reply.code != 411)
        return false;
    services.config.eraseAll();
    services.scenes.open(QStringLiteral("Loading_Scene"));
    return true;
}

Routine check([[maybe_unused]] QObject &home, Services &services)
{
    co_await services.clock.sleep(1000);
    const auto reply =
        co_await services.api.post<WelcomBonusRoot>(QStringLiteral("api/User/welcome_bonus"), services.api.signedIn());
    if (!reply) {
        qCWarning(lcBonus).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // This has to come before the switch, because automatic answers Nothing for a 411 and the
    // session would simply go on.
    if (endsSession(services, *reply))
        co_return;
    switch (automatic(*reply)) {
    case Opening::Open:
        // A panel the player already has open, such as the add cash or withdraw
        // panel that a game asked the home for, is not taken away; the bonus
        // opens on a later visit.
        if (!services.panels.current().isEmpty() && services.panels.current() != QLatin1String("DailyBonus")) {
            qCInfo(lcBonus).noquote() << QStringLiteral("the bonus waits: ") + services.panels.current()
                    + QStringLiteral(" is open");
            break;
        }
        // Handing over the tiles spares the popup a second request: its constructor shows them
        // directly.
        services.panels.open(QStringLiteral("DailyBonus"), {{QStringLiteral("days"), tiles(*reply)}});
        break;
    case Opening::Hide:
        // Only the bonus panel is closed; another panel the player has open stays.
        if (services.panels.current() == QLatin1String("DailyBonus"))
            services.panels.closeNow();
        break;
    case Opening::Nothing: break;
    }
}

} // namespace bonus

DailyBonus::DailyBonus(Services &services, const QVariantMap &arguments, QObject *parent)
    : QObject(parent), m_services(services)
{
    // The presence of the key decides, not its content: an empty list of days is still shown
    // without asking the server.
    if (arguments.contains(QStringLiteral("days")))
        show(arguments.value(QStringLiteral("days")).toList());
    else
        OnClickCollectReward(*this);
}

void DailyBonus::show(const QVariantList &days)
{
    // The days are set before shown, so the view has its tiles by the time the popup appears.
    m_days = days;
    emit daysChanged();
    m_shown = true;
    emit shownChanged();
}

void DailyBonus::hide(bool abandoned)
{
    m_shown = false;
    // Both flags are set before the one signal they share. Abandoned is true when the opening
    // request gave nothing to show, and false when the popup closes after a collect.
    m_abandoned = abandoned;
    emit shownChanged();
}

Routine DailyBonus::OnClickCollectReward(DailyBonus &self)
{
    Services &s = self.m_services;
    const auto reply = co_await s.api.post<WelcomBonusRoot>(QStringLiteral("api/User/welcome_bonus"), s.api.signedIn());
    if (!reply) {
        qCWarning(lcBonus).noquote() << QStringLiteral("Error: ") + reply.error;
        self.hide(true);
        co_return;
    }
    if (bonus::endsSession(s, *reply))
        co_return;
    if (reply->code == 200)
        self.show(bonus::tiles(*reply));
    else
        self.hide(true);
}

void DailyBonus::collectreward()
{
    // A second press while the first request is still waiting is ignored, so one popup never has
    // two collects running.
    if (!m_busy)
        collect(*this);
}

Routine DailyBonus::collect(DailyBonus &self)
{
    Services &s = self.m_services;
    self.m_busy = true;
    emit self.busyChanged();
    const auto reply =
        co_await s.api.post<WelcomBonusCollectRoot>(QStringLiteral("api/User/collect_welcome_bonus"), s.api.signedIn());
    self.m_busy = false;
    emit self.busyChanged();
    if (!reply) {
        qCWarning(lcBonus).noquote() << QStringLiteral("Error: ") + reply.error;
    } else {
        // The server's message is shown whatever code came with it, so a refusal reaches the
        // player in the same way as a success.
        s.toasts.show(reply->message, 3000);
        // The player may have left the home during the request; the cast then gives null and the
        // refresh is skipped.
        if (auto *home = qobject_cast<SetHomePageDetails *>(s.scenes.manager()))
            home->refreshWallet();
    }
    // The popup closes after a failed request as well, without a toast.
    self.hide(false);
}
