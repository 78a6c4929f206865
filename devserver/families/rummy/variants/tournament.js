'use strict';
// Tournament rummy: the registered players meet at one table and play one deal
// a round; each deal scores as a point game and the totals add up. Between
// rounds the players wait at the tournament list; after the last round the
// lowest total wins and the prize table pays out. The server, not a countdown
// of seated players, starts every round.
const point = require('./point');
const { joined, refusal } = require('../events');

const SEATS = 3; // the player and two bots
const SEAT_OPENS = 300; // seconds before a round's start
const LAST_DEAL = 'Game Completed';

const totalOf = (t, userId) => t.totals.get(String(userId)) ?? 0;

function recordDeal(table) {
  const t = table.tournament;
  const { game } = table;
  for (const p of game.players) {
    t.totals.set(p.userId, totalOf(t, p.userId) + p.points);
    t.rows.push({ game_id: game.id, user_id: p.userId, points: String(p.points), total_points: String(totalOf(t, p.userId)), name: p.name });
  }
  t.rounds.finished(t, game.players);
}

const settle = (players) => players.map(() => 0);

function series(table) {
  const t = table.tournament;
  return { points: t.rows, winner: t.winner, round: t.round };
}

// The status names the tournament, its round and deal, the totals and what follows.
function decorate(table, reply) {
  const t = table.tournament;
  // Once a deal has ended the round named is still the one it was played in.
  const played = table.game.status === 2 && t.phase !== 'playing' ? t.round - 1 : t.round;
  Object.assign(reply.table_detail, { tournament_id: String(t.id), round: String(played), total_deal_round: '1', deal_round: '1' });
  for (const row of reply.table_users) if (row.user_id !== '0') row.total_points = String(totalOf(t, row.user_id));
  reply.total_round = String(t.totalRounds);
  reply.next_round_start_time = t.phase === 'break' ? t.rounds.startText(t) : '';
  if (table.game.status === 2) reply.message = t.phase === 'completed' ? LAST_DEAL : `Round ${t.round - 1} is over, round ${t.round} starts at ${t.rounds.startText(t)}`;
}

// A registered player takes the seat from five minutes before a round.
function seatPlayer({ engine, user, payload, socket }) {
  const t = engine.tournaments?.get(Number(payload.tournament_id));
  if (!t) return { reply: refusal('get-table', 'No such tournament', 406) };
  if (!t.rounds.joinedBy(t, user.id)) return { reply: refusal('get-table', 'You have not joined this tournament', 406) };
  if (!t.rounds.seatOpen(t)) return { reply: refusal('get-table', 'The seats open five minutes before the round', 406) };
  let table = t.table;
  if (!table) {
    table = engine.open({ boot: 0, players: SEATS, isPrivate: false });
    Object.assign(table, { tournament: t });
    t.table = table;
  }
  if (!table.seatOf(user.id) && !table.seat(user)) return { reply: refusal('get-table', 'This table is full', 406) };
  table.fillWithBots();
  if (table.game.status === 2 && t.phase !== 'completed') engine.nextGame(table);
  // A round already under way deals as soon as the player is in the room.
  if (t.phase === 'playing') engine.ctx.clock.after(1000, () => t.rounds.startRound(t));
  return joined(table, user, socket);
}

function unseat({ table, user, socket }) {
  socket.leave(table.room);
  return { reply: { message: 'Success', table_data: [], code: 200 }, trigger: false };
}

module.exports = {
  key: 'tournament_rummy', title: 'Tournament rummy', namespace: '/rummy_tournament', statusPath: 'api/rummy-tournament/status',
  statusBase: 'socket',
  seatFamily: 'tournament_rummy', penalty: point.penalty, points: point.points, settle, recordDeal, series, decorate,
  holdsStart: () => true, seating: { seatPlayer, unseat }, SEATS, SEAT_OPENS, LAST_DEAL,
};
