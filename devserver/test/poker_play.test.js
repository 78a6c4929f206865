'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, login } = require('../harness/support');
const { RummySeat } = require('../harness/rummy');

const seatAt = (server, user) => new RummySeat(server, user, { ns: '/poker', statusPath: '/api/poker/status' });

test('a poker game with two bots: blinds, check, call and raise through five middle cards to a paid winner', async (t) => {
  const server = await startServer({ speed: 20 });
  t.after(() => server.close());
  const user = await login(server);
  const seat = await seatAt(server, user).connect();
  assert.equal((await seat.ask('table-users', { blind_1: '99999999' })).code, 406);
  const sat = await seat.ask('table-users', { blind_1: '10' });
  assert.equal(sat.code, 200);
  assert.equal(sat.table_data.length, 3);
  const tableId = sat.table_data[0].poker_table_id;
  assert.equal((await seat.ask('table-users', { blind_1: '50' })).table_data[0].poker_table_id, tableId, 'a seated player keeps his seat');
  const before = server.ctx.ledger.balance(user.id).wallet;

  const started = await seat.ask('start-game', { blind_1: '10', table_id: tableId });
  assert.equal(started.code, 200);
  assert.equal((await seat.ask('start-game', { blind_1: '10', table_id: tableId })).game_id, started.game_id, 'a repeated start is answered alike');
  let s = await seat.status();
  assert.equal(s.game_status, 1);
  assert.equal(s.game_log.filter((l) => l.action === 'boot').length, 3);
  assert.equal(server.ctx.ledger.balance(user.id).wallet, before - 1000);
  assert.equal(s.cards.length, 1);
  assert.ok(s.game_users.filter((u) => u.user_id !== user.id).every((u) => u.card1 === ''), 'others hide their cards');
  assert.equal(s.table_users.length, 5);
  assert.equal(s.table_users.filter((r) => r.id === '0').length, 2);

  // The player checks when he may, raises once, otherwise calls.
  let raised = false;
  const seen = new Set();
  for (;;) {
    s = await seat.until((x) => x.game_status === 2 || x.chaal === user.id);
    if (s.game_status === 2) break;
    seen.add(s.middle_card.length);
    if (s.check === 1) {
      assert.equal((await seat.ask('chaal', { chaal_type: '2', amount: '0' })).code, 200, 'a call of nothing is a check');
    } else if (!raised) {
      raised = true;
      assert.equal((await seat.ask('chaal', { chaal_type: '3', amount: '20' })).code, 200);
      const after = await seat.status();
      assert.deepEqual([after.game_log[0].action, after.game_log[0].user_id], ['raise', user.id]);
    } else {
      assert.equal((await seat.ask('chaal', { chaal_type: '1', amount: '0' })).code, 406, 'no check while a bet stands');
      assert.equal((await seat.ask('chaal', { chaal_type: '2', amount: '0' })).code, 200);
    }
    assert.equal((await seat.ask('chaal', { chaal_type: '2', amount: '0' })).code, 406, 'not his turn any more');
  }
  assert.deepEqual([...seen].filter((n) => n > 0).sort(), [3, 4, 5]);
  assert.equal(s.middle_card.length, 5);
  assert.ok(s.winner_user_id);
  assert.ok(s.game_users.filter((u) => u.packed === '0').every((u) => u.card1 !== ''), 'the showdown shows every hand');
  const paid = Number(s.game_amount) * 100;
  const mineNow = server.ctx.ledger.balance(user.id).wallet;
  const mine = Number(s.game_users.find((u) => u.user_id === user.id).total_amount) * 100;
  assert.equal(mineNow, before - mine + (s.winner_user_id === user.id ? paid : 0));
  assert.equal((await seat.status()).game_status, 2, 'the end stays until the next start');

  assert.equal((await seat.ask('leave-table')).code, 200);
  assert.equal((await seat.status()).code, 403);
});

test('the same seed deals the same cards; an idle player is packed after his time', async (t) => {
  const deal = async () => {
    const server = await startServer({ speed: 40, seed: 7 });
    const user = await login(server);
    const seat = await seatAt(server, user).connect();
    const tableId = (await seat.ask('table-users', { blind_1: '10' })).table_data[0].poker_table_id;
    await seat.ask('start-game', { blind_1: '10', table_id: tableId });
    const s = await seat.until((x) => x.game_status === 2 || x.chaal === user.id);
    const idle = await seat.until((x) => x.game_status === 2 || x.game_users.find((u) => u.user_id === user.id).packed === '1');
    await server.close();
    return [s.cards[0], idle.game_log.find((l) => l.user_id === user.id && l.action === 'pack')?.timeout];
  };
  const [a, b] = [await deal(), await deal()];
  assert.deepEqual(a, b);
  t.diagnostic(JSON.stringify(a));
});
