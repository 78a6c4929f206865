'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login, PollingSocket } = require('../harness/support');
const { rank } = require('../families/rounds/cards');

async function joinGame(server, namespace) {
  const socket = new PollingSocket(server.socketBase);
  await socket.open(namespace);
  await socket.until((p) => p.startsWith(`40${namespace},`));
  return socket;
}

const form = (user, fields) => [['user_id', user.id], ['token', user.token], ...fields];
const post = async (server, p, user, fields) => (await api(server, p, form(user, fields))).json();

// Jumps to a fresh round and returns the first status of it.
async function freshRound(server, socket, game, namespace, statusEvent) {
  const { round } = (await control(server.base, 'round-clock', { game, to: 'next' })).body;
  const [, text] = await socket.event(namespace, (name, t) => name === statusEvent && JSON.parse(t).game_data[0].id === round);
  return JSON.parse(text);
}

// Decides the round now; returns the events that follow: the timer's "1",
// the last open status, and right after it the decided status.
async function decide(server, socket, game, namespace) {
  assert.equal((await control(server.base, 'round-clock', { game, to: 'decided' })).status, 200);
  let timer = await socket.event(namespace);
  while (timer[1] !== '1') timer = await socket.event(namespace);
  const [, last] = await socket.event(namespace);
  assert.equal(JSON.parse(last).game_data[0].status, '0');
  const [name, text] = await socket.event(namespace);
  return { timer, name, status: JSON.parse(text) };
}

test('an Andar Bahar round: timer request, bet, forced winner, payout and refusals', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const socket = await joinGame(server, '/ander_bahar');
  // A newcomer gets the table's status; a timer request goes unanswered.
  const [greeting] = await socket.event('/ander_bahar');
  assert.equal(greeting, 'ander_bahar_status');
  await socket.emit('/ander_bahar', 'ander_bahar_timer', 'ander_bahar_timer');

  const open = await freshRound(server, socket, 'andar_bahar', '/ander_bahar', 'ander_bahar_status');
  const round = open.game_data[0];
  assert.deepEqual([round.status, round.winning, open.game_cards], ['0', '', []]);
  assert.notEqual(rank(round.main_card), null);

  const bet = (fields) => post(server, '/api/AnderBahar/place_bet', user, [['game_id', round.id], ...fields]);
  const placed = await bet([['bet', '0'], ['amount', '100']]);
  assert.deepEqual([placed.code, placed.wallet, typeof placed.bet_id], [200, '9900.00', 'number']);
  for (const [fields, why] of [
    [[['bet', '0'], ['amount', '9900.01']], /insufficient/i],
    [[['bet', '2'], ['amount', '100']], /valid bet/i],
    [[['bet', '1'], ['amount', '0']], /valid amount/i],
  ]) {
    const refused = await bet(fields);
    assert.equal(refused.code, 406);
    assert.match(refused.message, why);
  }
  assert.equal((await post(server, '/api/AnderBahar/get_result', user, [['game_id', round.id]])).code, 406);

  await control(server.base, 'force-outcome', { game: 'andar_bahar', winning: '0' });
  const { timer, name, status } = await decide(server, socket, 'andar_bahar', '/ander_bahar');
  assert.deepEqual([timer[0], name], ['ander_bahar_timer', 'ander_bahar_status']);
  const decided = status.game_data[0];
  assert.deepEqual([decided.id, decided.status, decided.winning, decided.main_card], [round.id, '1', '0', round.main_card]);
  const cards = status.game_cards.map((c) => c.card);
  assert.equal(rank(cards.at(-1)), rank(round.main_card));
  assert.equal(cards.length % 2, 1, 'the matching card falls on Andar');
  assert.ok(cards.slice(0, -1).every((c) => rank(c) !== rank(round.main_card)));
  assert.ok(status.ander_bet >= 100);
  assert.equal(status.last_winning[0].id, round.id);

  const late = await bet([['bet', '0'], ['amount', '100']]);
  assert.deepEqual([late.code, late.message], [406, 'Betting is closed for this round']);
  const won = await post(server, '/api/AnderBahar/get_result', user, [['game_id', round.id]]);
  assert.deepEqual(won, { win_amount: 190, bet_amount: 100, diff_amount: 0, message: 'You won', code: 102 });
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 1009000);
  const wallet = await post(server, '/api/User/wallet', user, []);
  assert.equal(wallet.wallet, '10090.00');

  const next = await freshRound(server, socket, 'andar_bahar', '/ander_bahar', 'ander_bahar_status');
  await decide(server, socket, 'andar_bahar', '/ander_bahar');
  const none = await post(server, '/api/AnderBahar/get_result', user, [['game_id', next.game_data[0].id]]);
  assert.equal(none.code, 101);

  const requests = (await control(server.base, 'requests')).body.filter((r) => r.path === '/api/AnderBahar/place_bet');
  assert.deepEqual(requests[0].fields.map(([k]) => k), ['user_id', 'token', 'game_id', 'bet', 'amount']);
  const emits = (await control(server.base, 'emits')).body;
  assert.deepEqual(emits.map((e) => [e.namespace, e.event, e.args]), [['/ander_bahar', 'ander_bahar_timer', ['ander_bahar_timer']]]);
});

const GAME_DATA = ['id', 'room_id', '@', 'status', 'added_date', 'time_remaining', 'end_datetime', 'updated_date'];
const ROUNDS = [
  {
    game: 'andar_bahar', ns: '/ander_bahar', events: ['ander_bahar_timer', 'ander_bahar_status'], bet: ['/api/AnderBahar', '1'],
    force: { winning: '0' }, result: [103, 0, 100], round: ['main_card', 'winning'], cards: (c, r) => rank(c.at(-1)) === rank(r.main_card),
    keys: ['bot_user', 'message', 'game_data', 'game_cards', 'last_bet', 'online', 'ander_bet', 'bahar_bet', 'last_winning', 'code'],
  },
  {
    game: 'dragon_tiger', ns: '/dragon_tiger', events: ['dragon_tiger_timer', 'dragon_tiger_status'], bet: ['/api/DragonTiger', '0'],
    force: { winning: '2' }, result: [103, 50, 50], round: ['main_card', 'winning'], cards: (c) => c.length === 2 && rank(c[0]) === rank(c[1]),
    keys: ['bot_user', 'message', 'game_data', 'game_cards', 'my_dragon_bet', 'my_tiger_bet', 'my_tie_bet', 'dragon_bet',
      'tiger_bet', 'tie_bet', 'last_winning', 'code'],
  },
  {
    game: 'baccarat', ns: '/baccarat', events: ['baccarat_timer', 'baccarat_status'], bet: ['//api/Baccarat', '1', '//api/baccarat'],
    force: { winning: '1' }, result: [102, 195, 0], round: ['winning', 'player_pair', 'banker_pair'], cards: (c) => c.length >= 4 && c.length <= 6,
    keys: ['bot_user', 'message', 'game_data', 'game_cards', 'online', 'player_amount', 'banker_amount', 'tie_amount',
      'player_pair_amount', 'banker_pair_amount', 'last_bet', 'last_winning', 'code'],
  },
  {
    game: 'jackpot_teen_patti', ns: '/jackpot', events: ['jackpot_timer', 'jackpot_status'], bet: ['//api/jackpot', '3'],
    force: { winning: '3' }, result: [102, 1500, 0], round: ['winning'], cards: (c) => c.length === 3 && new Set(c.map((x) => x.slice(0, 2))).size === 1,
    keys: ['bot_user', 'message', 'game_data', 'game_cards', 'online', 'online_users', 'high_card_amount', 'pair_amount',
      'color_amount', 'sequence_amount', 'pure_sequence_amount', 'set_amount', 'last_bet', 'jackpot_amount', 'last_winning',
      'big_winner', 'code'],
  },
  {
    game: 'red_black', ns: '/red_black', events: ['red_black_timer', 'red_black_status'], bet: ['/api/RedBlack', '4'],
    force: { winning: '2', winning_rule: '3' }, result: [102, 1000, 0], round: ['winning', 'winning_rule'],
    cards: (c) => c.length === 3 && c.filter((x) => x.startsWith('B')).length >= 2,
    keys: ['bot_user', 'message', 'game_data', 'game_cards', 'online', 'online_users', 'red_amount', 'black_amount', 'pair_amount',
      'color_amount', 'sequence_amount', 'pure_sequence_amount', 'set_amount', 'last_bet', 'last_winning', 'code'],
  },
];

test('the five games: status records, forced outcomes and their payouts', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  await control(server.base, 'bot-count', { count: 5 });
  for (const g of ROUNDS) {
    await t.test(g.game, async () => {
      const [timerEvent, statusEvent] = g.events;
      const [bets, side, results = bets] = g.bet;
      const socket = await joinGame(server, g.ns);
      const open = await freshRound(server, socket, g.game, g.ns, statusEvent);
      const round = open.game_data[0];
      assert.deepEqual(Object.keys(open), g.keys);
      assert.deepEqual(Object.keys(round), GAME_DATA.flatMap((k) => (k === '@' ? g.round : [k])));
      assert.deepEqual([round.winning, open.game_cards, open.bot_user.length], ['', [], 5]);
      assert.deepEqual(Object.keys(open.bot_user[0]), ['id', 'name', 'gender', 'coin', 'avatar', 'added_date', 'updated_date', 'isDeleted']);
      assert.equal((await fetch(`${server.base}/data/post/${open.bot_user[0].avatar}`)).status, 200);
      assert.equal(open.last_winning.length, 20);

      const before = server.ctx.ledger.balance(user.id).wallet;
      const placed = await post(server, `${bets}/place_bet`, user, [['game_id', round.id], ['bet', side], ['amount', '100']]);
      assert.equal(placed.code, 200, placed.message);
      await control(server.base, 'force-outcome', { game: g.game, ...g.force });
      const { timer, name, status } = await decide(server, socket, g.game, g.ns);
      assert.deepEqual([timer[0], name], [timerEvent, statusEvent]);
      assert.deepEqual(Object.keys(status), g.keys);
      const decided = status.game_data[0];
      assert.equal(decided.status, '1');
      for (const [k, v] of Object.entries(g.force)) assert.equal(decided[k], v, k);
      assert.ok(g.cards(status.game_cards.map((c) => c.card), decided), JSON.stringify(status.game_cards));
      const reply = await post(server, `${results}/get_result`, user, [['game_id', round.id]]);
      assert.deepEqual([reply.code, reply.win_amount, reply.bet_amount, reply.diff_amount], [...g.result.slice(0, 2), 100, g.result[2]]);
      assert.equal(server.ctx.ledger.balance(user.id).wallet, before - 10000 + g.result[1] * 100);
    });
  }
  assert.equal((await control(server.base, 'force-outcome', { game: 'red_black', winning: '3' })).status, 400);
  assert.equal((await control(server.base, 'round-clock', { game: 'nowhere', to: 'next' })).status, 400);
});

test('rounds run by themselves at the speed factor: countdown, decision on "1", pause, next round', async (t) => {
  const server = await startServer({ speed: 40 });
  t.after(() => server.close());
  const socket = await joinGame(server, '/red_black');
  const seen = [];
  while (seen.filter((s) => s.status === '1').length < 2) {
    const [name, text] = await socket.event('/red_black');
    seen.push(name === 'red_black_timer' ? text : JSON.parse(text).game_data[0]);
  }
  const round = seen.slice(seen.findIndex((s) => s.status === '1') + 1);
  const expected = [];
  // 15 down to 1, each followed by an open status, then the one decided status.
  for (let n = 15; n >= 1; n--) expected.push(String(n), '0');
  expected.push('1');
  assert.deepEqual(round.map((s) => (typeof s === 'string' ? s : s.status)), expected);
  assert.equal(new Set(round.filter((s) => s.id).map((s) => s.id)).size, 1);
});
