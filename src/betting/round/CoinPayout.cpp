/*
 * Moves a finished round's chips off the table in timed steps: thin, collect, drop into winning
 * areas, fly to seats, remove. The pool is fixed at the start as a list of serials, and after each
 * wait the table is read afresh and only those serials are touched. The table, clock and random
 * source are held by reference across the waits, so they must outlive the routine.
 */
#include "CoinPayout.h"

namespace {

// The pool in settling order: decoration first, then the player's chips area
// by area.
QList<CoinTable::Coin> poolOf(const CoinTable &table)
{
    // The order matters because thinning picks by position in this list, not by table row.
    QList<CoinTable::Coin> pool;
    QList<int> areas;
    for (const CoinTable::Coin &coin : table.coins()) {
        if (!coin.player)
            pool.append(coin);
        else if (!areas.contains(coin.area))
            areas.append(coin.area);
    }
    std::sort(areas.begin(), areas.end());
    for (int area : std::as_const(areas)) {
        for (const CoinTable::Coin &coin : table.coins()) {
            if (coin.player && coin.area == area)
                pool.append(coin);
        }
    }
    return pool;
}

} // namespace

std::function<bool()> paidIf(bool paid)
{
    return [paid] { return paid; };
}

Routine payOut(CoinTable &table, Clock &clock, Random &random, CoinPayout plan)
{
    const QList<CoinTable::Coin> pool = poolOf(table);
    const QList<int> gone = plan.thin ? thinnedPositions(int(pool.size())) : QList<int>();
    QList<int> thinned;
    QList<int> serials;
    // Serials are kept rather than rows, since rows shift when chips are added or removed during
    // the waits.
    for (int i = 0; i < pool.size(); ++i)
        (gone.contains(i) ? thinned : serials).append(pool.at(i).serial);
    table.removeSerials(thinned);
    QList<CoinTable::Coin> coins = table.coins();
    for (CoinTable::Coin &coin : coins) {
        if (serials.contains(coin.serial))
            coin.stage = CoinTable::Stage::Collect;
    }
    // updateAll ignores a list of another length, so the copy must be taken and written back with
    // no wait in between.
    table.updateAll(coins);
    co_await clock.sleep(plan.collectMs);
    if (plan.winnerStage) {
        if (plan.winners.isEmpty())
            co_return; // no winning area: they wait at the collector for the clear-up
        coins = table.coins();
        for (CoinTable::Coin &coin : coins) {
            if (!serials.contains(coin.serial))
                continue;
            // Each chip draws its own area and landing point, so one area's stakes may spread over
            // several winners.
            coin.area = plan.winners.at(random.index(plan.winners.size()));
            coin.at = {random.between(0.0, 1.0), random.between(0.0, 1.0)};
            coin.stage = CoinTable::Stage::Winner;
        }
        table.updateAll(coins);
        co_await clock.sleep(plan.winnerMs);
    }
    // Asked only now, after the waits, so that an answer that became known during them still
    // counts.
    const bool paid = plan.playerPaid && plan.playerPaid();
    int toPlayer = 0;
    coins = table.coins();
    for (CoinTable::Coin &coin : coins) {
        if (!serials.contains(coin.serial))
            continue;
        // With 14 chips and a paid player, the first ten in table order go to the player and the
        // other four to the seats, or to "online" when there are none.
        if (paid && toPlayer < 10) {
            ++toPlayer;
            coin.target = QStringLiteral("player");
        } else {
            coin.target = plan.seats > 0 ? QStringLiteral("bot:") + QString::number(random.index(plan.seats))
                                         : QStringLiteral("online");
        }
        coin.stage = CoinTable::Stage::Payout;
    }
    table.updateAll(coins);
    co_await clock.sleep(700);
    table.removeSerials(serials);
}
