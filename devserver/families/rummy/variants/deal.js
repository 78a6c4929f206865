'use strict';
// Deal rummy: a series of two deals at one table. Each deal scores as a point
// game (the winner 0, a loser his points, at most 80); after the last deal the
// lowest total wins the table and takes the other players' boots.
const point = require('./point');

const DEALS = 2;

function seriesOf(table) {
  table.series ??= { deals: 0, rows: [], totals: new Map(), winner: '0' };
  return table.series;
}

// One row per player of the deal, in the deal's fixed seat order.
function recordDeal(table) {
  const series = seriesOf(table);
  const { game } = table;
  series.deals += 1;
  for (const p of game.players) {
    const total = (series.totals.get(p.userId) ?? 0) + p.points;
    series.totals.set(p.userId, total);
    series.rows.push({ game_id: game.id, user_id: p.userId, points: String(p.points), total_points: String(total), name: p.name });
  }
  if (series.deals >= DEALS) {
    // The lowest total; a tie goes to the last deal's winner, else the first seated.
    const players = game.players.map((p) => ({ id: p.userId, total: series.totals.get(p.userId) }));
    const lowest = Math.min(...players.map((p) => p.total));
    const tied = players.filter((p) => p.total === lowest);
    series.winner = (tied.find((p) => p.id === game.winner) ?? tied[0]).id;
  }
}

// Money moves only when the table has its winner.
function settle(players, boot, table) {
  const series = seriesOf(table);
  if (series.winner === '0') return players.map(() => 0);
  const losers = players.filter((p) => p.userId !== series.winner).length;
  return players.map((p) => (p.userId === series.winner ? boot * losers : -boot));
}

function series(table) {
  const s = seriesOf(table);
  return { points: s.rows, winner: s.winner };
}

// The next deal after a finished series starts a new one.
function nextDeal(table) {
  if (seriesOf(table).winner !== '0') table.series = null;
}

module.exports = {
  key: 'deal_rummy', title: 'Deal rummy', namespace: '/rummy_deal', statusPath: 'api/RummyDeal/status', seatFamily: 'deal_rummy',
  penalty: point.penalty, points: point.points, settle, recordDeal, series, nextDeal, DEALS,
};
