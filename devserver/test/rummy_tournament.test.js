'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, socketApi, request, control, login } = require('../harness/support');
const { RummySeat, declareHand, HAND, BOT_HAND } = require('../harness/rummy');

const TOURNAMENT = { ns: '/rummy_tournament', status: '/api/rummy-tournament/status', statusOnSocket: true };
const list = async (server, user) => (await socketApi(server, '/api/rummy-tournament', [['user_id', user.id], ['token', user.token]])).json();

test('tournament list: a row for each button state, joining takes the fee, info and winners', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const rows = (await list(server, user)).tournaments;
  assert.deepEqual(rows.map((r) => [r.tournament_status, r.is_completed]), [[0, 0], [1, 0], [2, 0], [5, 0], [1, 1]]);
  assert.equal(rows[2].start_time_in_second, '240');
  assert.equal(rows[4].start_time_in_second, '');

  const before = server.ctx.ledger.balance(user.id).wallet;
  const join = (id) => socketApi(server, '/api/rummy-tournament/participate', [['user_id', user.id], ['token', user.token], ['tournament_id', String(id)]]);
  assert.equal((await (await join(1)).json()).code, 200);
  assert.equal(server.ctx.ledger.balance(user.id).wallet, before - 1000, 'the fee of 10');
  assert.equal((await (await join(1)).json()).code, 406, 'not twice');
  assert.equal((await (await join(4)).json()).code, 406, 'not once registration closed');
  assert.equal((await list(server, user)).tournaments[0].tournament_status, 1);
  await control(server.base, 'tournament-time', { tournament_id: 1, start_in: 290 });
  assert.equal((await list(server, user)).tournaments[0].tournament_status, 2, 'the seat opens five minutes before');

  const info = (await (await socketApi(server, '/api/rummy-tournament/info', [['tournament_id', '1']])).json()).tournament;
  assert.deepEqual(info.rounds.map((r) => r.round), [1, 2]);
  assert.deepEqual(info.prizes.map((p) => [p.from_position, p.to_position]), [[1, 1], [2, 2], [3, 5]]);
  const winners = await request(server.socketBase, 'GET', '/api/rummy-tournament/winners/5');
  assert.deepEqual(winners.json().winners.map((w) => w.position), [1, 2, 3, 4], 'a GET without headers');

  // A start that passed with nobody seated can be set ahead again.
  await control(server.base, 'tournament-time', { tournament_id: 3, start_in: 0 });
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal((await list(server, user)).tournaments[2].tournament_status, 4, 'running');
  await control(server.base, 'tournament-time', { tournament_id: 3, start_in: 240 });
  const again = (await list(server, user)).tournaments[2];
  assert.deepEqual([again.tournament_status, again.start_time_in_second], [2, '240']);
});

test('tournament table: seated from the list, rounds started by the server, "Game Completed" after the last', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const user = await login(server);
  const seat = await new RummySeat(server, user, TOURNAMENT).connect();
  assert.equal((await seat.ask('get-table', { tournament_id: '1' })).code, 406, 'not registered');
  const sat = await seat.ask('get-table', { tournament_id: '3' });
  assert.equal(sat.code, 200);
  seat.tableId = sat.table_data[0].table_id;
  const waiting = await seat.status();
  assert.deepEqual([waiting.table_detail.tournament_id, waiting.total_round, waiting.table_users.length], ['3', '2', 3]);
  const [, left] = await seat.next('tournament_start_time');
  assert.equal(typeof left, 'number');

  const bot = waiting.table_users[1].user_id;
  await seat.ctl('rummy-stack', { cards: HAND, hands: { [bot]: BOT_HAND }, joker: 'RS6', deck: ['BPQ'] });
  await control(server.base, 'tournament-time', { tournament_id: 3, start_in: 1 });
  await seat.until((s) => s.game_status === 1 && s.chaal === user.id);
  const first = await declareHand(seat);
  assert.equal(first.table_winner_id, '0');
  assert.match(first.message, /^Round 1 is over/);
  assert.notEqual(first.next_round_start_time, '');
  const between = (await list(server, user)).tournaments[2];
  assert.deepEqual([between.upcoming_round, between.tournament_status], ['2', 2], 'Take Seat again between rounds');
  assert.ok(between.upcoming_round_time > 0);

  assert.equal((await seat.ask('get-table', { tournament_id: '3' })).code, 200, 'the seat survives');
  assert.equal((await seat.status()).game_status, 0, 'a fresh deal waits for the round');
  await seat.ctl('rummy-stack', { cards: HAND, hands: { [bot]: BOT_HAND }, joker: 'RS6', deck: ['BPQ'] });
  await control(server.base, 'tournament-time', { tournament_id: 3, start_in: 1 });
  await seat.until((s) => s.game_status === 1 && s.chaal === user.id);
  const last = await declareHand(seat);
  assert.deepEqual([last.message, last.table_winner_id], ['Game Completed', user.id]);
  assert.equal(last.table_users[0].total_points, '0');
  const done = (await list(server, user)).tournaments[2];
  assert.equal(done.is_completed, 1);
  const winners = (await request(server.socketBase, 'GET', '/api/rummy-tournament/winners/3')).json().winners;
  assert.equal(winners[0].user_id, Number(user.id));
});
