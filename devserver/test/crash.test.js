'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, socketApi, control, login, PollingSocket } = require('../harness/support');
const { multiplierAt } = require('../families/rounds/crash');

const NS = '/aviator';

test('the multiplier rises linearly to the crash point and stays there', () => {
  assert.deepEqual([0, 5, 10, 12].map((e) => multiplierAt(2.5, 10, e)), [1, 1.75, 2.5, 2.5]);
});

test('a crash round: countdown, take-off, bets for the next round, cancel, cash-out and crash', async (t) => {
  const server = await startServer({ speed: 4 });
  t.after(() => server.close());
  const user = await login(server);
  const crashToken = server.ctx.config.aviatorToken;
  const form = (fields) => [['user_id', user.id], ...fields, ['token', user.token]];
  const crash = async (p, fields, token = crashToken) =>
    (await socketApi(server, p, form(fields), { Token: undefined, token })).json();

  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS);
  await socket.until((p) => p.startsWith(`40${NS},`));
  // The "Game" request is answered with no flight and the round that bets go to.
  await socket.emit(NS, 'Game', 'Game');
  const [, none] = await socket.event(NS, (name) => name === 'Game');
  assert.deepEqual(none, { time: 0, game_id: 0, sec: 0 });
  const [, next] = await socket.event(NS, (name) => name === 'next_game_id');

  const wrongToken = await crash('/api/aviator/place_bet', [['game_id', next], ['amount', '100']], '0'.repeat(32));
  assert.equal(wrongToken.code, 401);
  for (const [fields, why] of [[[['game_id', 'x'], ['amount', '100']], /next round/], [[['game_id', next], ['amount', '1.5']], /valid amount/]]) {
    const refused = await crash('/api/aviator/place_bet', fields);
    assert.equal(refused.code, 406);
    assert.match(refused.message, why);
  }
  const first = await crash('/api/aviator/place_bet', [['game_id', next], ['amount', '100']]);
  const second = await crash('/api/aviator/place_bet', [['game_id', next], ['amount', '200']]);
  assert.deepEqual([first.code, first.result.amount, first.result.dragon_tiger_id], [200, 100, next]);
  const cancelled = await crash('/api/aviator/cancelBet', [['bet_id', String(second.result.id)]]);
  assert.deepEqual([cancelled.code, cancelled.data.wallet], [200, 9900]);

  await control(server.base, 'crash-outcome', { time: 3, sec: 40 });
  const jumped = (await control(server.base, 'crash-clock', { to: 'takeoff' })).body;
  assert.equal(jumped.round, next);
  const [, game] = await socket.event(NS, (name) => name === 'Game');
  assert.deepEqual(game, { time: 3, game_id: Number(next), sec: 40 });
  const [, following] = await socket.event(NS, (name) => name === 'next_game_id');
  assert.equal(following, jumped.next);

  const redeem = (bet, amount) =>
    crash('/api/aviator/redeem', [['game_id', following], ['amount', amount], ['bet_id', String(bet.result.id)]]);
  assert.equal((await crash('/api/aviator/cancelBet', [['bet_id', String(first.result.id)]])).code, 406, 'flying bets stay');
  assert.match((await redeem(first, '3')).message, /Invalid cash out/, 'not reached yet');
  const paid = await redeem(first, '1.01');
  assert.deepEqual([paid.code, paid.user_winning_amt, paid.data.wallet], [200, 101, 10001]);
  assert.equal((await redeem(first, '1.01')).code, 406, 'paid once');

  const late = await crash('/api/aviator/place_bet', [['game_id', following], ['amount', '50']]);
  assert.equal(late.code, 200, 'a bet during a flight is for the next one');
  assert.match((await redeem(late, '1.01')).message, /over/, 'it does not fly yet');
  const lists = await api(server, '/api/User/aviator_GameHistory', [['user_id', user.id], ['token', user.token]]);
  const mine = lists.json().game_data.filter((b) => b.user_id === user.id);
  assert.deepEqual(mine.map((b) => [b.amount, b.winning_amount, b.name]), [['50.00', '0.00', 'Demo Player'], ['100.00', '101.00', 'Demo Player']]);
  const myList = await api(server, '/api/User/aviator_myHistory', [['user_id', user.id], ['token', user.token]]);
  assert.deepEqual(myList.json().game_data.map((b) => [b.amount, b.winning_amount]), [['50.00', '0.00'], ['100.00', '101.00']]);

  const points = await api(server, '/api//User/aviatorHistory', [['user_id', user.id], ['token', user.token], ['limit', '10']]);
  assert.equal(points.json().game_data.length, 10);
  assert.notEqual(points.json().game_data[0].id, next, 'not crashed yet');
});

test('a flight blasts after its seconds, and a cash-out after that is refused', async (t) => {
  const server = await startServer({ speed: 8 });
  t.after(() => server.close());
  const user = await login(server);
  const form = (fields) => [['user_id', user.id], ...fields, ['token', user.token]];
  const crash = async (p, fields) => (await socketApi(server, p, form(fields), { Token: undefined, token: server.ctx.config.aviatorToken })).json();
  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS);
  await socket.until((p) => p.startsWith(`40${NS},`));
  await control(server.base, 'crash-outcome', { time: 1.5, sec: 2 });
  const [, timer] = await socket.event(NS, (name) => name === 'aviator_timer');
  assert.ok(Number(timer) >= 1 && Number(timer) <= 10);
  const [, game] = await socket.event(NS, (name) => name === 'Game');
  const bet = await crash('/api/aviator/place_bet', [['game_id', (await socket.event(NS, (n) => n === 'next_game_id'))[1]], ['amount', '100']]);
  assert.equal(bet.code, 200);
  const [, blast] = await socket.event(NS, (name) => name === 'Blast');
  assert.equal(blast, '1.50');
  const [, countdown] = await socket.event(NS, (name) => name === 'aviator_timer');
  assert.equal(countdown, '10');
  const over = await crash('/api/aviator/redeem', [['game_id', String(game.game_id)], ['amount', '1.2'], ['bet_id', '1']]);
  assert.equal(over.code, 406);
  const points = await api(server, '/api//User/aviatorHistory', [['user_id', user.id], ['token', user.token]]);
  assert.deepEqual(points.json().game_data[0].blast_time, '1.50');
});
