'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, request, encode, control, login } = require('../harness/support');

// Each call with the base that serves it; the other base must not know it.
const CALLS = [
  ['api', 'POST', '/api/User/profile'],
  ['api', 'POST', '/api/AnderBahar/place_bet'],
  ['api', 'POST', '/api/ColorPrediction/myHistory'],
  ['api', 'POST', '/api//User/aviatorHistory'],
  ['api', 'POST', '/api/User/aviator_GameHistory'],
  ['api', 'POST', '/api/RummyDeal/status'],
  ['api', 'POST', '/api/Ludo/leave_table_kelvara'],
  ['api', 'GET', '/data/post/avatar_3.png'],
  ['api', 'GET', '/privacy-policy'],
  ['socket', 'POST', '/api/ColorPrediction/place_bet'],
  ['socket', 'POST', '/api/ColorPrediction3Min/get_result'],
  ['socket', 'POST', '/api/aviator/place_bet'],
  ['socket', 'POST', '/api/aviator/redeem'],
  ['socket', 'POST', '/api/rummy-tournament'],
  ['socket', 'POST', '/api/rummy-tournament/info'],
  ['socket', 'POST', '/api/rummy-tournament/status'],
  ['socket', 'GET', '/api/rummy-tournament/winners/5'],
  ['socket', 'GET', '/socket.io/?EIO=4&transport=polling'],
];

test('two ports: each call is served on its own base only, and the log says which base it reached', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  assert.notEqual(server.port, server.socketPort);
  const user = await login(server);
  const bases = { api: server.base, socket: server.socketBase };
  const form = encode([['user_id', user.id], ['id', user.id], ['token', user.token], ['tournament_id', '1']]);
  const send = (base, method, p) => request(bases[base], method, p, {
    body: method === 'POST' ? form : '',
    headers: { Token: server.ctx.config.token, 'Content-Type': 'application/x-www-form-urlencoded' },
  });
  for (const [home, method, p] of CALLS) {
    const other = home === 'api' ? 'socket' : 'api';
    assert.notEqual((await send(home, method, p)).status, 404, `${p} on the ${home} base`);
    const wrong = await send(other, method, p);
    assert.equal(wrong.status, 404, `${p} on the ${other} base`);
  }

  await control(server.base, 'clear', {});
  await send('socket', 'POST', '/api/User/profile');
  await send('api', 'POST', '/api/User/profile');
  const log = (await control(server.base, 'requests')).body;
  assert.deepEqual(log.map((r) => [r.base, r.path]), [['socket', '/api/User/profile'], ['api', '/api/User/profile']]);
  assert.equal((await request(server.socketBase, 'GET', '/__control/requests')).status, 404, 'control on the API port only');
});
