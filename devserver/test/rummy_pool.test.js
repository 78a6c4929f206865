'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, login } = require('../harness/support');
const { dealt, declareHand, RummySeat } = require('../harness/rummy');

const POOL = { ns: '/rummy_pool', status: '/api/RummyPool/status' };

test('pool rummy lists only 101-point tables, and a seated player gets 205', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const user = await login(server);
  const list = () => api(server, '/api/RummyPool/get_table_master', [['user_id', user.id], ['token', user.token]]);
  const open = (await list()).json();
  assert.equal(open.code, 200);
  assert.deepEqual([...new Set(open.table_data.map((row) => row.pool_point))], ['101']);
  const seat = await new RummySeat(server, user, POOL).connect();
  assert.equal((await seat.sit('10', '2')).code, 200);
  assert.equal((await list()).json().code, 205);
});

test('pool rummy: totals carry over, a total above 100 is out, the last player left wins', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const { user, seat, bot, status } = await dealt(server, { table: POOL });
  assert.equal(status.round, 1);
  await seat.ctl('rummy-totals', { totals: { [bot]: 30 } });
  const first = await declareHand(seat);
  assert.deepEqual(first.points.map((p) => [p.user_id, p.total_points]), [[user.id, '0'], [bot, '110']]);
  assert.equal(first.table_winner_id, user.id, 'the bot is out: the player is the last one left');
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 1008000);
  // The table has finished: a new deal is refused and the seat goes.
  const again = await seat.ask('start-game');
  assert.equal(again.code, 403);
  assert.equal((await seat.status()).code, 403);
});

test('pool rummy: a player above 100 is not dealt into the next deal', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const { user, seat, bot } = await dealt(server, { table: POOL });
  await seat.ctl('rummy-totals', { totals: { [user.id]: 90 } });
  const first = await declareHand(seat);
  assert.deepEqual(first.points.map((p) => p.total_points), ['90', '80']);
  assert.equal(first.table_winner_id, '0');
  await seat.ask('start-game');
  await seat.until((s) => s.game_status === 0);
  assert.equal((await seat.status()).round, 2);
  // Pushed above the limit between deals, the player sits out and the deal does not start.
  await seat.ctl('rummy-totals', { totals: { [user.id]: 101 } });
  await seat.ctl('rummy-end-turn');
  const waiting = await seat.status();
  assert.deepEqual([waiting.game_status, waiting.game_users.map((u) => u.user_id)], [0, []]);
  assert.ok(bot);
});
