'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api } = require('../harness/support');
const { dealt, declareHand, HAND, BOT_HAND } = require('../harness/rummy');

const DEAL = { ns: '/rummy_deal', status: '/api/RummyDeal/status' };

test('deal rummy: two deals, the points of both, then the table winner takes the boot', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const { user, seat, bot } = await dealt(server, { table: DEAL });
  const seated = (await api(server, '/api/RummyDeal/get_table_master', [['user_id', user.id], ['token', user.token]])).json();
  assert.deepEqual([seated.code, seated.table_data[0].boot_value], [205, '80']);

  const first = await declareHand(seat);
  assert.equal(first.table_winner_id, '0', 'the series goes on');
  assert.deepEqual(first.points.map((p) => [p.user_id, p.points, p.total_points]), [[user.id, '0', '0'], [bot, '80', '80']]);
  assert.deepEqual(first.game_users_cards.map((c) => c.user.user_id), first.game_users.map((u) => u.user_id));
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 1000000, 'no money moves between deals');

  await seat.ask('start-game');
  await seat.until((s) => s.game_status === 0);
  const kept = await seat.status();
  assert.equal(kept.points.length, 2, 'the points stay for the next deal');
  await seat.ctl('rummy-stack', { cards: HAND, hands: { [bot]: BOT_HAND }, joker: 'RS6', deck: ['BPQ'] });
  await seat.ctl('rummy-end-turn');
  await seat.until((s) => s.game_status === 1 && s.chaal === user.id);
  const last = await declareHand(seat);
  assert.equal(last.table_winner_id, user.id);
  assert.deepEqual(last.points.map((p) => [p.user_id, p.total_points]),
    [[user.id, '0'], [bot, '80'], [user.id, '0'], [bot, '160']]);
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 1008000);
});
