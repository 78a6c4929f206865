'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login, PollingSocket } = require('../harness/support');

const form = (user, fields) => [['user_id', user.id], ['token', user.token], ...fields];
const post = async (server, p, user, fields) => (await api(server, p, form(user, fields))).json();

async function join(server, namespace) {
  const socket = new PollingSocket(server.socketBase);
  await socket.open(namespace);
  await socket.until((p) => p.startsWith(`40${namespace},`));
  return socket;
}

async function freshRound(server, socket, game, ns, statusEvent) {
  const { round } = (await control(server.base, 'round-clock', { game, to: 'next' })).body;
  const [, text] = await socket.event(ns, (name, t) => name === statusEvent && JSON.parse(t).game_data[0].id === round);
  return JSON.parse(text);
}

const decidedOf = async (socket, ns, statusEvent) =>
  JSON.parse((await socket.event(ns, (name, t) => name === statusEvent && JSON.parse(t).game_data[0].status === '1'))[1]);

test('Head and Tail: own stakes of every player, forced tail, payout, refusals and decided statuses', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const socket = await join(server, '/head_tail');
  const open = await freshRound(server, socket, 'head_tail', '/head_tail', 'head_tail_status');
  assert.deepEqual(Object.keys(open), ['bot_user', 'message', 'game_data', 'game_cards', 'online_users', 'online',
    'my_head_bet', 'my_tail_bet', 'head_bet', 'tail_bet', 'last_winning', 'code']);
  const id = open.game_data[0].id;
  // Both slash forms are served.
  assert.equal((await post(server, '//api/HeadTail/place_bet', user, [['game_id', id], ['bet', '1'], ['amount', '10']])).code, 200);
  assert.equal((await post(server, '/api/HeadTail/place_bet', user, [['game_id', id], ['bet', '1'], ['amount', '10']])).code, 200);
  const [, text] = await socket.event('/head_tail', (name) => name === 'head_tail_status');
  assert.deepEqual([JSON.parse(text).my_tail_bet, JSON.parse(text).my_head_bet], ['20', '0']);

  await control(server.base, 'force-reply', { game: 'head_tail', code: 500, message: 'Server busy' });
  const forced = await post(server, '//api/HeadTail/place_bet', user, [['game_id', id], ['bet', '0'], ['amount', '10']]);
  assert.deepEqual(forced, { message: 'Server busy', code: 500 });
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 998000, 'a forced reply places nothing');

  await control(server.base, 'force-outcome', { game: 'head_tail', winning: '1' });
  await control(server.base, 'round-clock', { game: 'head_tail', to: 'decided' });
  const decided = await decidedOf(socket, '/head_tail', 'head_tail_status');
  assert.deepEqual([decided.game_data[0].id, decided.game_data[0].winning, decided.game_cards[0].card], [id, '1', '1']);
  // The decided status comes again a second later, with no timer event between.
  const [name, again] = await socket.event('/head_tail');
  assert.deepEqual([name, JSON.parse(again).game_data[0].status], ['head_tail_status', '1']);
  const won = await post(server, '//api/HeadTail/get_result', user, [['game_id', id]]);
  assert.deepEqual([won.code, won.win_amount, won.bet_amount], [102, 40, 20]);
  const late = await post(server, '//api/HeadTail/place_bet', user, [['game_id', id], ['bet', '0'], ['amount', '10']]);
  assert.equal(late.code, 406);
  const history = await post(server, '/api/User/wallet_history_head_tail', user, []);
  assert.ok(JSON.stringify(history).includes(id), 'the stakes show in the game history');
});

test('Seven Up Down and Jhandi Munda: forced totals and dice, payouts by area and face', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const seven = await join(server, '/seven_up_down');
  const open = await freshRound(server, seven, 'seven_up_down', '/seven_up_down', 'seven_up_down_status');
  const id = open.game_data[0].id;
  for (const [bet, amount] of [['0', '100'], ['2', '10']]) {
    assert.equal((await post(server, '/api/SevenUp/place_bet', user, [['game_id', id], ['bet', bet], ['amount', amount]])).code, 200);
  }
  await control(server.base, 'force-outcome', { game: 'seven_up_down', winning: '2', total: '7' });
  await control(server.base, 'round-clock', { game: 'seven_up_down', to: 'decided' });
  const decided = await decidedOf(seven, '/seven_up_down', 'seven_up_down_status');
  assert.deepEqual([decided.game_cards[0].card, decided.game_data[0].winning, decided.down_bet >= 100], ['7', '2', true]);
  const result = await post(server, '//api/SevenUp/get_result', user, [['game_id', id]]);
  assert.deepEqual([result.code, result.win_amount, result.diff_amount], [103, 50, 60]);

  const jm = await join(server, '/jhandi_munda');
  const round = (await freshRound(server, jm, 'jhandi_munda', '/jhandi_munda', 'jhandi_munda_status')).game_data[0].id;
  await post(server, '//api/JhandiMunda/place_bet', user, [['game_id', round], ['bet', '4'], ['amount', '10']]);
  await post(server, '//api/JhandiMunda/place_bet', user, [['game_id', round], ['bet', '6'], ['amount', '10']]);
  await control(server.base, 'force-outcome', { game: 'jhandi_munda', winning: '4', cards: ['4', '4', '4', '1', '2', '3'] });
  await control(server.base, 'round-clock', { game: 'jhandi_munda', to: 'decided' });
  const dice = await decidedOf(jm, '/jhandi_munda', 'jhandi_munda_status');
  assert.deepEqual(dice.game_cards.map((c) => c.card), ['4', '4', '4', '1', '2', '3']);
  const paid = await post(server, '//api/JhandiMunda/get_result', user, [['game_id', round]]);
  assert.deepEqual([paid.code, paid.win_amount, paid.bet_amount], [102, 40, 20]);
  assert.equal((await control(server.base, 'force-outcome', { game: 'jhandi_munda', winning: '1', cards: ['7'] })).status, 400);
});

test('the ring games: the stop light stands for the winner, and a forced light decides it', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  for (const [game, ns, api, total] of [
    ['animal_roulette', '/animal_roulette', '//api/AnimalRoulette', 'fox_amount'],
    ['car_roulette', '/car_roulette', '/api/CarRoulette', 'bmw_amount'],
  ]) {
    const socket = await join(server, ns);
    const open = await freshRound(server, socket, game, ns, `${game}_status`);
    const id = open.game_data[0].id;
    assert.ok(total in open, `${game} sends ${total}`);
    assert.equal((await post(server, `${api}/place_bet`, user, [['game_id', id], ['bet', '4'], ['amount', '10']])).code, 200);
    await control(server.base, 'force-outcome', { game, winning: '4' });
    await control(server.base, 'round-clock', { game, to: 'decided' });
    const decided = await decidedOf(socket, ns, `${game}_status`);
    const light = Number(decided.game_cards[0].card);
    assert.equal(decided.game_data[0].winning, '4');
    assert.ok([4, 12, 20].includes(light), `${game} stops on a light of the winner, not ${light}`);
    const won = await post(server, `${api}/get_result`, user, [['game_id', id]]);
    assert.deepEqual([won.code, won.win_amount], [102, 80]);

    await freshRound(server, socket, game, ns, `${game}_status`);
    await control(server.base, 'force-outcome', { game, winning: '1', cards: ['17'] });
    await control(server.base, 'round-clock', { game, to: 'decided' });
    const forced = await decidedOf(socket, ns, `${game}_status`);
    assert.deepEqual([forced.game_cards[0].card, forced.game_data[0].winning], ['17', '1']);
  }
});

test('Roulette: codes of the named areas pay by the numbers they cover, and a refusal is 402', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const socket = await join(server, '/roulette');
  const open = await freshRound(server, socket, 'roulette', '/roulette', 'roulette_status');
  const id = open.game_data[0].id;
  const bet = (code, amount) => post(server, '//api/Roulette/place_bet', user, [['game_id', id], ['bet', code], ['amount', amount]]);
  for (const code of ['17', '76', '111', '44']) assert.equal((await bet(code, '10')).code, 200, code);
  const refused = await bet('17', '999999');
  assert.deepEqual([refused.code, refused.message], [402, 'Insufficient balance']);
  assert.equal((await bet('133', '10')).code, 402);
  await control(server.base, 'force-outcome', { game: 'roulette', winning: '4' });
  await control(server.base, 'round-clock', { game: 'roulette', to: 'decided' });
  const decided = await decidedOf(socket, '/roulette', 'roulette_status');
  assert.equal(decided.game_data[0].winning, '4');
  // 1and4 pays 18 times, the corner 124n5 9 times; 17 and red lose.
  const result = await post(server, '//api/roulette/get_result', user, [['game_id', id]]);
  assert.deepEqual([result.code, result.win_amount, result.bet_amount], [102, 270, 40]);
});
