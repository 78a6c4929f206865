/*
 * Picks the place-bet address for a game index and empties the message slots, the chosen one at
 * once and all of them two seconds later.
 */
#include "UrlManager.h"

// Fourteen empty messages, so the valid slots are 0 to 13.
UrlManager::UrlManager(OperatorApi &api, Clock &clock, QObject *parent)
    : QObject(parent), Mgs(14), m_api(api), m_clock(clock)
{ }

void UrlManager::OnUrlManagerBet(int index)
{
    if (index >= 0 && index < Mgs.size())
        Mgs[index].clear();
    // Index 3 keeps the address chosen before; an index without a case gets the bare API path.
    switch (index) {
    case 0: UrlBetPlace = m_api.address(QStringLiteral("api/SevenUp/place_bet")); break;
    case 1: UrlBetPlace = m_api.address(QStringLiteral("api/AnderBahar/place_bet")); break;
    case 2: UrlBetPlace = m_api.address(QStringLiteral("api/baccarat/place_bet")); break;
    case 3: break;
    case 13: UrlBetPlace = m_api.address(QStringLiteral("api/DragonTiger/place_bet")); break;
    default: UrlBetPlace = m_api.address(QStringLiteral("api/")); break;
    }
    ClearMgs(*this);
}

Routine UrlManager::ClearMgs(UrlManager &self)
{
    co_await self.m_clock.sleep(2000);
    for (QString &message : self.Mgs)
        message.clear();
}
