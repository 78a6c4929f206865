/*
 * Rebuilds the coin table from an ordered pool, then moves its rows through the stages Collect,
 * Winner and Payout, with a wait after each so that views can animate. Coins are changed in place,
 * so row order decides who is paid.
 */
#include "ChipSettlement.h"

Routine settleChips(CoinTable &table, Clock &clock, Random &random, SettlePlan plan)
{
    // The pool: decoration first, then the player's chips area by area.
    QList<CoinTable::Coin> pool;
    for (const CoinTable::Coin &coin : table.coins()) {
        if (!coin.player)
            pool.append(coin);
    }
    QList<int> areas;
    for (const CoinTable::Coin &coin : table.coins()) {
        if (coin.player && !areas.contains(coin.area))
            areas.append(coin.area);
    }
    std::sort(areas.begin(), areas.end());
    for (int area : std::as_const(areas)) {
        for (const CoinTable::Coin &coin : table.coins()) {
            if (coin.player && coin.area == area)
                pool.append(coin);
        }
    }
    // The positions refer to the pool's order, so the pool must be complete first.
    const QList<int> gone = plan.thin ? thinnedPositions(int(pool.size())) : QList<int>();
    // The pool holds copies, so the coins survive this clear.
    table.clear();
    for (int i = 0; i < pool.size(); ++i) {
        if (gone.contains(i))
            continue;
        CoinTable::Coin coin = pool.at(i);
        const int row = table.add(coin.chip, coin.area, coin.at, coin.origin, coin.player);
        // Read back so that what add() set on the row is kept when the stage is written.
        coin = table.coins().at(row);
        coin.stage = CoinTable::Stage::Collect;
        table.update(row, coin);
    }
    co_await clock.sleep(600);
    if (plan.winners.isEmpty())
        co_return;
    for (int row = 0; row < table.count(); ++row) {
        CoinTable::Coin coin = table.coins().at(row);
        coin.area = plan.winners.at(random.index(int(plan.winners.size())));
        coin.at = {random.between(0.0, 1.0), random.between(0.0, 1.0)};
        coin.stage = CoinTable::Stage::Winner;
        table.update(row, coin);
    }
    co_await clock.sleep(700);
    int toPlayer = 0;
    for (int row = 0; row < table.count(); ++row) {
        CoinTable::Coin coin = table.coins().at(row);
        // The first rows go to the player whoever placed them: with toPlayer 3, rows 0 to 2.
        if (toPlayer < plan.toPlayer) {
            ++toPlayer;
            coin.target = QStringLiteral("player");
        } else {
            coin.target = plan.seats > 0 ? QStringLiteral("bot:") + QString::number(random.index(plan.seats))
                                         : QStringLiteral("online");
        }
        coin.stage = CoinTable::Stage::Payout;
        table.update(row, coin);
    }
    co_await clock.sleep(700);
    // Backwards, because a removal shifts the rows after it. Coins added during the last wait are
    // not at Payout and stay.
    for (int row = table.count() - 1; row >= 0; --row) {
        if (table.coins().at(row).stage == CoinTable::Stage::Payout)
            table.removeAt(row);
    }
}
