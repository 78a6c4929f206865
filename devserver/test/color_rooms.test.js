'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, socketApi, control, login, PollingSocket } = require('../harness/support');
const { payout } = require('../families/rounds/games/color_rooms');

test('the rooms pay by their history dots', () => {
  const pays = (bet, winning) => payout(bet, { winning });
  assert.deepEqual(['10', '11', '12', '15', '16', '5', '4'].map((b) => pays(b, '5')), [2, 4.5, 0, 2, 0, 9, 0]);
  assert.deepEqual(['10', '11', '12', '15', '16', '0'].map((b) => pays(b, '0')), [0, 4.5, 2, 0, 2, 9]);
  assert.deepEqual(['10', '12'].map((b) => pays(b, '7')), [2, 0]);
});

test('a room round: totals, shared paths, settled history and bet details', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const signed = [['user_id', user.id], ['token', user.token]];
  const post = async (p, fields = []) => (await api(server, p, [...signed, ...fields])).json();
  const postSocket = async (p, fields = []) => (await socketApi(server, p, [...signed, ...fields])).json();
  const { round } = (await control(server.base, 'round-clock', { game: 'color_30s', to: 'next' })).body;
  const wheel = (await control(server.base, 'round-clock', { game: 'color_wheel', to: 'next' })).body.round;
  assert.notEqual(round, wheel);

  const socket = new PollingSocket(server.socketBase);
  await socket.open('/color_prediction');
  await socket.until((p) => p.startsWith('40/color_prediction,'));
  assert.equal((await socket.event('/color_prediction'))[0], 'color_prediction_timer');
  const bet = (code, amount, id = round) => postSocket('/api/ColorPrediction/place_bet', [['game_id', id], ['bet', code], ['amount', amount]]);
  for (let i = 0; i < 3; i++) assert.equal((await bet('15', '10')).code, 200);
  assert.equal((await bet('10', '20')).code, 200);
  assert.equal((await bet('12', '10', wheel)).code, 200, 'the wheel takes its own round on the same path');
  const [, text] = await socket.event('/color_prediction', (name, body) => name === 'color_prediction_status' && JSON.parse(body).my_bet_big > 0);
  const status = JSON.parse(text);
  assert.deepEqual([status.my_bet_big, status.my_bet_10, status.my_bet_small, status.my_bet_12], [30, 20, 0, 0]);
  assert.equal((await post('/api/ColorPrediction/myHistory')).game_data.length, 0, 'open bets are not listed');

  await control(server.base, 'force-outcome', { game: 'color_30s', winning: '5' });
  await control(server.base, 'round-clock', { game: 'color_30s', to: 'decided' });
  const result = await postSocket('/api/ColorPrediction/get_result', [['game_id', round]]);
  assert.deepEqual([result.code, result.bet_amount, result.win_amount], [102, 50, 100]);
  const mine = (await post('/api/ColorPrediction/myHistory')).game_data;
  assert.deepEqual(mine.map((b) => [b.color_prediction_id, b.bet, b.amount, b.winning_amount]),
    [[round, '10', '20.00', '40.00'], [round, '15', '10.00', '20.00'], [round, '15', '10.00', '20.00'], [round, '15', '10.00', '20.00']]);
  const history = await post('/api/ColorPrediction/GameHistory');
  assert.deepEqual([history.last_winning[0].id, history.last_winning[0].winning], [round, '5']);

  const details = async (userId) => (await api(server, '/api/ColorPrediction/get_bet_details', [['user_id', userId], ['bet_id', mine[0].id]])).json();
  assert.equal((await details('999')).code, 406, 'another player sees nothing');
  const shown = await details(user.id);
  assert.deepEqual([shown.code, shown.bet_id_details.winning, shown.bet_id_details.bet, shown.bet_id_details.name], [200, '5', '10', 'Demo Player']);
  assert.equal((await post('/api/ColorPrediction5Min/myHistory')).game_data.length, 0, 'each room lists its own bets');
});
