'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../harness/support');
const { dealt, HAND } = require('../harness/rummy');

test('a two-seat game with a bot: deal, draw, a refused and an accepted discard, the bot\'s turn', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const { user, seat, bot, status } = await dealt(server);
  assert.deepEqual([status.chaal, status.joker, status.drop_card.length, status.game_users.map((u) => u.user_id)], [user.id, 'RS6', 1, [user.id, bot]]);
  const mine = await seat.ask('my-card', { gameid: status.active_game_id });
  assert.deepEqual(mine.cards.map((c) => c.card), HAND);

  assert.equal((await seat.ask('drop-card', { card: 'RP3', json: '[]' })).code, 406, 'no discard before a draw');
  assert.deepEqual((await seat.ask('get-card')).card, [{ cards: 'BPQ' }]);
  assert.equal((await seat.ask('get-drop-card')).code, 406, 'one draw a turn');
  await seat.ctl('rummy-refuse', { event: 'drop-card', message: 'Not now' });
  assert.deepEqual(await seat.ask('drop-card', { card: 'BPQ', json: '[]' }), { message: 'Not now', code: 406 });
  assert.equal((await seat.ask('drop-card', { card: 'XX9', json: '[]' })).code, 406);
  await seat.ctl('rummy-script', { moves: [{ take: 'pile', drop: 'RP6' }] });
  assert.equal((await seat.ask('drop-card', { card: 'bpq', json: '[]' })).code, 200);

  const botTurn = await seat.until((s) => s.chaal === bot);
  assert.equal(botTurn.drop_card[0].card, 'BPQ');
  assert.equal((await seat.ask('get-card')).code, 406, 'not the player\'s turn');
  const back = await seat.until((s) => s.chaal === user.id);
  assert.equal(back.last_card.user_id, bot);
  assert.deepEqual([back.last_card.is_drop_card, back.last_card.card], ['1', 'BPQ']);
  assert.deepEqual(back.drop_card.map((c) => c.card), ['RP6', status.drop_card[0].card], 'the bot took the open card, then discarded');
});

test('a turn that runs out after a draw discards the drawn card, with a timer every second from 30', async (t) => {
  const server = await startServer({ speed: 30 });
  t.after(() => server.close());
  const { user, seat, bot } = await dealt(server, { deck: ['RS9'] });
  await seat.ask('get-card');
  const seconds = [];
  while (seconds.at(-1) !== '0') {
    const [name, text] = await seat.next('rummy_timer', 'trigger');
    if (name === 'rummy_timer') seconds.push(text);
  }
  assert.ok(seconds.length >= 25, seconds.join());
  assert.deepEqual(seconds, Array.from({ length: seconds.length }, (_, i) => String(seconds.length - 1 - i)));
  const after = await seat.until((s) => s.chaal !== user.id);
  assert.deepEqual([after.chaal, after.drop_card[0].card], [bot, 'RS9']);
  assert.deepEqual(after.game_log[0], { ...after.game_log[0], user_id: user.id, action: 'drop', json: 'RS9', timeout: '1' });
});
