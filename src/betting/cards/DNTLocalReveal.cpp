#include "CardId.h"
#include "DNTManager_Local.h"
#include "DragonTigerRules.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDragonTigerLocal, "cardroom.dragontiger.local")

// The bots throw chips into the areas, 40 % Dragon, 20 % Tiger, 40 % Tie.
Routine DNTManager_Local::aibet(DNTManager_Local &self)
{
    Random &random = self.m_services.random;
    while (self.m_timertext.toInt() > 1) {
        const int chip = random.index(qMin<qsizetype>(4, self.m_game.chips.size()));
        const int seat = random.index(qMin<qsizetype>(5, self.m_seats.size()));
        const int area = dragontiger::BotArea(random.below(0, 10));
        self.placeCoin(chip, area, QStringLiteral("bot:") + QString::number(seat), false);
        co_await self.m_services.clock.sleep(700);
    }
}

Routine DNTManager_Local::onlinebet(DNTManager_Local &self)
{
    Random &random = self.m_services.random;
    while (self.m_timertext.toInt() > 1) {
        self.m_online = true;
        emit self.onlineChanged();
        const int area = random.index(3);
        self.placeCoin(random.index(self.m_game.chips.size()), area, QStringLiteral("online"), false);
        co_await self.m_services.clock.sleep(150);
    }
}

// The round's bets in one post; the reply brings the cards and the balance.
Routine DNTManager_Local::UpdateBackendWithAllBets(DNTManager_Local &self)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("amount"), dragontiger::ListToString(self.m_bets))
        .add(QStringLiteral("bet"), dragontiger::ListToString(self.m_betplace));
    const auto reply =
        co_await s.api.post<DNTLocal_GameData>(QStringLiteral("api/DragonTigerLocalLogic/place_bet"), form);
    if (!reply) {
        qCWarning(lcDragonTigerLocal).noquote() << QStringLiteral("Error: ") + reply.error;
        self.fail(QString());
        co_return;
    }
    const QString dragon = cards::normalised(reply->card_dragon);
    const QString tiger = cards::normalised(reply->card_tiger);
    bool readable = false;
    reply->wallet.toDouble(&readable);
    if (reply->code != 200 || !cards::read(dragon).valid() || !cards::read(tiger).valid() || !readable) {
        qCDebug(lcDragonTigerLocal).noquote()
            << QStringLiteral("Card not found: ") + reply->card_dragon + QLatin1Char(' ') + reply->card_tiger;
        self.fail(reply->message);
        co_return;
    }
    const int winner = reply->winning == 0 ? 0 : reply->winning == 1 ? 1 : 2;
    showResult(self, dragon, tiger, winner, *reply, true);
}

// A post that failed, was refused or came back unusable: its message (or a
// plain notice), the table and the round's bets cleared, the stored balance
// shown again, and the next round opens as usual.
void DNTManager_Local::fail(const QString &message)
{
    m_services.toasts.show(message.isEmpty() ? QStringLiteral("Bet could not be placed") : message, 3000);
    ++m_scheduleGeneration;
    m_coins.clear();
    m_stakes.fill(0);
    m_bets.clear();
    m_betplace.clear();
    m_mybet = 0;
    m_getwinner = false;
    for (int &total : m_totals)
        total = 0;
    writeTotals();
    showWallet(m_services.config.GetWallet());
    m_waiting = true;
    m_time = 3;
    m_StartGame = false;
    m_canbet = false;
    m_betOpen = false;
    emit roundChanged();
}

Routine DNTManager_Local::showResult(
    DNTManager_Local &self, QString dragon, QString tiger, int winner, DNTLocal_GameData reply, bool fromServer)
{
    Clock &clock = self.m_services.clock;
    self.showFaces(QString(), QString());
    self.turnCards();
    co_await clock.sleep(1000);
    self.showFaces(dragon, tiger);
    if (winner != 2)
        self.m_services.audio.play(QStringLiteral("winner"));
    self.showWinner(winner);
    self.settle(winner, fromServer ? &reply : nullptr);
    if (!fromServer) {
        co_await clock.sleep(500);
        // The crowd's chips on the winning area go to the seats after the first.
        for (int row = 0; row < self.m_coins.count(); ++row) {
            CoinTable::Coin coin = self.m_coins.coins().at(row);
            if (coin.origin != QLatin1String("online") || coin.area != winner || self.m_seats.size() < 2)
                continue;
            coin.target =
                QStringLiteral("bot:") + QString::number(1 + self.m_services.random.index(self.m_seats.size() - 1));
            coin.stage = CoinTable::Stage::Payout;
            self.m_coins.update(row, coin);
        }
        co_await clock.sleep(1500);
    } else {
        co_await clock.sleep(2000);
    }
    self.m_coins.clear();
    self.m_stakes.fill(0);
    for (int &total : self.m_totals)
        total = 0;
    self.writeTotals();
    self.turnBack();
    co_await clock.sleep(2000);
    self.m_waiting = true;
    self.showWinner(-1);
    self.m_time = 3;
    self.m_StartGame = false;
    emit self.roundChanged();
}

// The winning area's chips go to the seats: with a server result that paid
// more than was staked, half of them to the player.
void DNTManager_Local::settle(int winner, const DNTLocal_GameData *reply)
{
    QList<int> rows;
    for (int row = 0; row < m_coins.count(); ++row) {
        const CoinTable::Coin &coin = m_coins.coins().at(row);
        if (coin.area == winner && coin.origin != QLatin1String("online"))
            rows.append(row);
    }
    const qsizetype half = rows.size() / 2;
    const double n = reply ? reply->wallet.toDouble() : 0;
    const auto send = [&](int row, bool player) {
        CoinTable::Coin coin = m_coins.coins().at(row);
        coin.target = player || m_seats.isEmpty()
            ? QStringLiteral("player")
            : QStringLiteral("bot:") + QString::number(m_services.random.index(m_seats.size()));
        coin.stage = CoinTable::Stage::Payout;
        m_coins.update(row, coin);
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!reply)
            send(rows.at(i), false);
        else if (i < half)
            send(rows.at(i), n > m_localwallet);
        else if (i >= rows.size() - half)
            send(rows.at(i), false);
    }
    // A reply without a readable balance tells no win and changes nothing.
    if (!reply || !money::IsAmount(reply->wallet))
        return;
    // The balance as the server sent it, shown and stored; the toast is the
    // difference to the stored one, in decimals.
    const QString stored = m_services.config.GetWallet();
    m_services.toasts.show(n > stored.toDouble() ? QStringLiteral("Congradulations, you won ")
                + dragontiger::Difference(reply->wallet, stored) + QStringLiteral(" coins")
                                                 : QStringLiteral("Better luck next time, you lost ")
                + dragontiger::Difference(stored, reply->wallet) + QStringLiteral(" coins"),
        3000);
    m_services.config.SetWallet(reply->wallet);
    m_services.config.save();
    showWallet(reply->wallet);
}
