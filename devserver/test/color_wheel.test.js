'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, socketApi, control, login, PollingSocket } = require('../harness/support');

const NS = '/color_prediction_wheel';

test('the colour wheel: a newcomer gets a tick and a status, pockets pay by their colours, then silence', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const { round } = (await control(server.base, 'round-clock', { game: 'color_wheel', to: 'next' })).body;
  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS);
  await socket.until((p) => p.startsWith(`40${NS},`));
  const [first, seconds] = await socket.event(NS);
  assert.deepEqual([first, Number(seconds) > 1], ['color_prediction_timer', true]);
  const [, text] = await socket.event(NS);
  assert.equal(JSON.parse(text).game_data[0].id, round);
  assert.deepEqual(Object.keys(JSON.parse(text)), ['bot_user', 'message', 'game_data', 'online', 'last_winning', 'code']);

  const bet = async (code, amount) => (await socketApi(server, '/api/ColorPrediction/place_bet',
    [['user_id', user.id], ['token', user.token], ['game_id', round], ['bet', code], ['amount', amount]])).json();
  for (const code of ['5', '12', '3', '10']) assert.equal((await bet(code, '100')).code, 200, code);
  assert.equal((await bet('13', '100')).code, 406);
  await control(server.base, 'force-outcome', { game: 'color_wheel', winning: '12' });
  await control(server.base, 'round-clock', { game: 'color_wheel', to: 'decided' });
  const [, decided] = await socket.event(NS, (name, body) => name === 'color_prediction_status' && JSON.parse(body).game_data[0].status === '1');
  assert.equal(JSON.parse(decided).game_data[0].winning, '12');
  const result = (await socketApi(server, '/api/ColorPrediction/get_result', [['user_id', user.id], ['token', user.token], ['game_id', round]])).json();
  // 5 and 3 are red pockets, 12 is red: 2 x 100 each; green loses.
  assert.deepEqual([result.code, result.win_amount, result.bet_amount], [102, 600, 400]);
  const quiet = await Promise.race([socket.event(NS).then(() => 'event'), new Promise((r) => setTimeout(() => r('quiet'), 1500))]);
  assert.equal(quiet, 'quiet', 'nothing is pushed in the pause after a decision');
});
