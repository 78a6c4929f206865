/*
 * Moves the coins lying on the table at the call through collection, an optional stop at the
 * winning area and the payout, then removes them. They are followed by serial rather than by row,
 * since rows can shift and other coins can land during the waits. Coins that arrive later are
 * therefore left alone.
 */
#include "CoinPayout.h"

namespace {

// Applies change to every coin of the round that is still on the table.
template <typename Change> void each(CoinTable &table, const QList<int> &serials, Change change)
{
    // Works on a copy of each coin and writes it back only if change returns true.
    for (int row = 0; row < table.count(); ++row) {
        CoinTable::Coin coin = table.coins().at(row);
        if (serials.contains(coin.serial) && change(coin))
            table.update(row, coin);
    }
}

} // namespace

// The table, clock and random source are held by reference across the waits and must outlive the
// routine; the plan is its own copy.
Routine payOut(CoinTable &table, Clock &clock, Random &random, CoinPayout plan)
{
    // The pool's order decides which positions thinning drops: first the coins that are not the
    // player's, then the player's by rising area. Player coins on areas 3 and 1 are pooled as 1,
    // then 3.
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
    const QList<int> gone = plan.thin ? thinnedPositions(int(pool.size())) : QList<int>();
    QList<int> serials;
    for (int i = 0; i < pool.size(); ++i) {
        if (!gone.contains(i))
            serials.append(pool.at(i).serial);
    }
    // From the last row up, so that a removal does not shift the rows still to be visited.
    for (int row = table.count() - 1; row >= 0; --row) {
        const int serial = table.coins().at(row).serial;
        if (!serials.contains(serial)
            && std::any_of(pool.cbegin(), pool.cend(), [&](const auto &c) { return c.serial == serial; }))
            table.removeAt(row);
    }
    each(table, serials, [](CoinTable::Coin &coin) {
        coin.stage = CoinTable::Stage::Collect;
        return true;
    });
    co_await clock.sleep(plan.collectMs);
    if (plan.winnerStage) {
        if (plan.winner < 0)
            co_return; // no winning area: they wait at the collector for the clear-up
        each(table, serials, [&](CoinTable::Coin &coin) {
            coin.area = plan.winner;
            coin.at = {random.between(0.0, 1.0), random.between(0.0, 1.0)};
            coin.stage = CoinTable::Stage::Winner;
            return true;
        });
        co_await clock.sleep(plan.winnerMs);
    }
    // Asked only now, after the waits, so the answer is the one that holds at payout. A plan
    // without the function counts as unpaid.
    const bool paid = plan.playerPaid && plan.playerPaid();
    int toPlayer = 0;
    each(table, serials, [&](CoinTable::Coin &coin) {
        // The player gets at most ten coins, taken in table order: of 14 coins, 10 go to a paid
        // player and 4 to random seats, or to the crowd if there are no seats.
        if (paid && toPlayer < 10) {
            ++toPlayer;
            coin.target = QStringLiteral("player");
        } else {
            coin.target = plan.seats > 0 ? QStringLiteral("bot:") + QString::number(random.index(plan.seats))
                                         : QStringLiteral("online");
        }
        coin.stage = CoinTable::Stage::Payout;
        return true;
    });
    // The coins stay in the payout stage for 700 ms before they are taken off.
    co_await clock.sleep(700);
    for (int row = table.count() - 1; row >= 0; --row) {
        if (serials.contains(table.coins().at(row).serial))
            table.removeAt(row);
    }
}
