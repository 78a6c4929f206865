'use strict';
// Pool rummy: each player's points add up from deal to deal; a total above 100
// puts the player out, and the last player left wins the table and takes the
// other players' boots. Each deal scores as a point game.
const point = require('./point');

const LIMIT = 100;

function seriesOf(table) {
  table.series ??= { deals: 0, rows: [], totals: new Map(), winner: '0', players: [] };
  return table.series;
}

const totalOf = (series, userId) => series.totals.get(userId) ?? 0;

// A seat is dealt in while its total is within the limit.
function dealsIn(table, seat) {
  return totalOf(seriesOf(table), seat.userId) <= LIMIT;
}

function recordDeal(table) {
  const series = seriesOf(table);
  const { game } = table;
  series.deals += 1;
  for (const p of game.players) {
    if (!series.players.includes(p.userId)) series.players.push(p.userId);
    const total = totalOf(series, p.userId) + p.points;
    series.totals.set(p.userId, total);
    series.rows.push({ game_id: game.id, user_id: p.userId, points: String(p.points), total_points: String(total), name: p.name });
  }
  const left = game.players.filter((p) => totalOf(series, p.userId) <= LIMIT);
  // Should every player pass the limit at once, the lowest total wins.
  const lowest = () => [...game.players].sort((a, b) => totalOf(series, a.userId) - totalOf(series, b.userId))[0];
  if (left.length <= 1) series.winner = (left[0] ?? lowest()).userId;
}

function settle(players, boot, table) {
  const series = seriesOf(table);
  if (series.winner === '0') return players.map(() => 0);
  const losers = series.players.filter((id) => id !== series.winner).length;
  return players.map((p) => {
    if (p.userId === series.winner) return boot * losers;
    return series.players.includes(p.userId) ? -boot : 0;
  });
}

function series(table) {
  const s = seriesOf(table);
  return { points: s.rows, winner: s.winner, round: s.deals + 1 };
}

// A finished table deals no more: its players are unseated instead.
const finished = (table) => seriesOf(table).winner !== '0';

// Test rigging: totals carried into the next deal.
function setTotals(table, totals) {
  const s = seriesOf(table);
  for (const [id, total] of Object.entries(totals)) s.totals.set(String(id), Number(total));
}

module.exports = {
  key: 'pool_rummy', title: 'Pool rummy', namespace: '/rummy_pool', statusPath: 'api/RummyPool/status', seatFamily: 'pool_rummy',
  penalty: point.penalty, points: point.points, settle, recordDeal, series, dealsIn, finished, setTotals, LIMIT,
};
