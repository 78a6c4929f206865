#pragma once

#include "RoundRecords.h"
#include "Routine.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>

namespace Quillmoor {

// The reply of the active-round fetch; only the bots and the last winners are read.
struct GetActiveGames
{
    QList<BotUser> bot_user;
    QString message;
    QList<GameCard> game_cards;
    QList<LastWinning> last_winning;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(GetActiveGames, (), (bot_user, message, game_cards, last_winning, code))

// A Dragon Tiger table's active round: fetched for the installation's room
// and player, shown on the seats and a strip of last winners; the player's
// bets of the open round can be cancelled. No screen starts it yet.
class GameModule : public QObject
{
    Q_OBJECT
public:
    explicit GameModule(Services &services, QObject *parent = nullptr);

    const GetActiveGames &getActiveGame() const { return m_getActiveGame; }
    // What the seats and the strip show after onProfile.
    QVariantList seats() const { return m_seats; }
    QVariantMap player() const { return m_player; }
    QList<int> strip() const { return m_strip; }
    int count() const { return m_count; }
    bool socketShown() const { return m_socketShown; }

    void OnGetActiveGame();
    void PostGetActive();
    void onProfile();
    void OnCancelBet();

signals:
    void fetched();
    void cancelled(bool ok);

private:
    static Routine fetch(GameModule &self);
    static Routine cancel(GameModule &self);

    Services &m_services;
    GetActiveGames m_getActiveGame;
    QVariantList m_seats;
    QVariantMap m_player;
    QList<int> m_strip;
    int m_count = 0;
    bool m_socketShown = false;
};

} // namespace Quillmoor
