'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, login, control } = require('../harness/support');
const { TeenPattiSeat } = require('../harness/teenpatti');

const mine = (s, id) => s.game_users.find((u) => u.user_id === id);

test('a teen patti game with two bots: boots, blind and seen chaals, a side show, and a paid winner', async (t) => {
  const server = await startServer({ speed: 20 });
  t.after(() => server.close());
  const user = await login(server);
  const seat = await new TeenPattiSeat(server, user).connect();
  assert.equal((await seat.sit('99999999')).code, 406);
  const sat = await seat.sit('10');
  assert.equal(sat.code, 200);
  assert.equal(sat.table_data.length, 3);
  assert.equal((await seat.sit('50')).table_data[0].table_id, seat.tableId, 'a seated player keeps his seat');
  const before = server.ctx.ledger.balance(user.id).wallet;

  const started = await seat.ask('start-game');
  assert.deepEqual([started.code, started.table_amount], [200, '10.00']);
  assert.equal((await seat.ask('start-game')).game_id, started.game_id, 'a repeated start is answered alike');
  let s = await seat.status();
  assert.equal(s.game_status, 1);
  assert.equal(s.game_log.filter((l) => l.action === 'boot').length, 3);
  assert.equal(server.ctx.ledger.balance(user.id).wallet, before - 1000);
  assert.deepEqual(s.cards, [], 'cards stay hidden until seen');
  assert.ok(s.game_users.every((u) => u.card1 === ''));

  // The player's turn: a blind chaal at the doubled stake.
  s = await seat.until((x) => x.game_status === 2 || x.chaal === user.id);
  if (s.game_status === 1) {
    assert.equal((await seat.ask('chaal', { plus: '1' })).code, 200);
    s = await seat.status();
    assert.deepEqual([s.game_log[0].user_id, s.game_log[0].plus, s.game_log[0].seen, s.game_log[0].amount], [user.id, '1', '0', '20.00']);
    assert.equal((await seat.ask('chaal', { plus: '0' })).code, 406, 'not his turn any more');
  }
  assert.equal((await seat.ask('see-card')).code, 200);
  s = await seat.status();
  if (s.game_status === 1) assert.equal(s.cards.length, 1, 'seen cards are his to see');

  // Then he plays until the end, asking for a side show whenever he may.
  s = await seat.until((x) => x.game_status === 2 || (x.chaal === user.id && !mine(x, user.id).packed));
  while (s.game_status === 1) {
    const live = s.game_users.filter((u) => u.packed === '0').length;
    const event = live >= 3 ? 'slide-show' : 'show-game';
    const reply = await seat.ask(event, event === 'slide-show' ? { prev_user_id: '' } : {});
    assert.equal(reply.code, 200, `${event}: ${reply.message}`);
    s = await seat.until((x) => x.game_status === 2 || (x.chaal === user.id && x.slide_show[0]?.status !== '0'));
    if (event === 'slide-show' && s.slide_show[0].status === '1') {
      assert.equal(s.slide_show_from_cards[0].user_id, user.id, 'both hands of his side show');
      assert.ok(s.slide_show_to_cards[0].card1);
    }
  }
  assert.ok(s.winner_user_id);
  const left = s.game_users.filter((u) => u.packed === '0');
  if (left.length > 1) assert.ok(left.every((u) => u.card1), 'a show shows every hand left');
  const pot = Number(s.game_amount) * 100;
  if (s.winner_user_id === user.id) assert.equal(server.ctx.ledger.balance(user.id).wallet - before + 1000 > 0, true);
  assert.ok(pot > 3000);
  assert.equal((await seat.status()).game_status, 2, 'the end stays until the next start');
  const next = await seat.ask('start-game');
  assert.notEqual(next.game_id, started.game_id);

  assert.equal((await seat.ask('leave-table')).code, 200);
  assert.equal((await seat.status()).code, 403);
  assert.equal((await seat.ask('leave-table')).code, 200, 'leave is always answered');
});

test('an idle player is packed two seconds after his turn runs out', async (t) => {
  const server = await startServer({ speed: 50 });
  t.after(() => server.close());
  const user = await login(server);
  const seat = await new TeenPattiSeat(server, user).connect();
  await seat.sit('10');
  await seat.ask('start-game');
  const s = await seat.until((x) => x.game_status === 2 || mine(x, user.id).packed === '1');
  assert.ok(s.game_status === 2 || s.game_log.some((l) => l.user_id === user.id && l.action === 'pack' && l.timeout === '1'));
});

test('the rigging holds a side show between the two bots and tells every player its hands', async (t) => {
  const server = await startServer({ speed: 20 });
  t.after(() => server.close());
  const user = await login(server);
  const seat = await new TeenPattiSeat(server, user).connect();
  await seat.sit('10');
  const refused = await control(server.base, 'teenpatti-side-show', { user_id: user.id });
  assert.equal(refused.status, 400, 'no game runs yet');
  await seat.ask('start-game');
  const { body: held } = await control(server.base, 'teenpatti-side-show', { user_id: user.id });
  assert.equal(held.ok, true, held.error);
  assert.ok(held.from !== user.id && held.to !== user.id);
  const s = await seat.status();
  assert.deepEqual([s.slide_show[0].id, s.slide_show[0].status], [held.slide_id, '1']);
  assert.deepEqual([s.slide_show_from_cards[0].user_id, s.slide_show_to_cards[0].user_id], [held.from, held.to]);
  assert.ok(s.slide_show_from_cards[0].card1 && s.slide_show_to_cards[0].card1);
  assert.equal(s.game_users.filter((u) => u.packed === '1').length, 1, 'the loser packs');
});
