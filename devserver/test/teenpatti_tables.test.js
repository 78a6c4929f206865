'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, login } = require('../harness/support');

const post = async (server, p, user, fields = []) => (await api(server, p, [['user_id', user.id], ['token', user.token], ...fields])).json();

test('a private teen patti table is created, joined by its number, and sends the seated player back', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const host = await login(server);
  const { ctx } = server;
  const account = ctx.accounts.create({ name: 'Friend', mobile: '9000000002', password: 'x1234567' });
  ctx.ledger.open(account.id, { unutilized: 100000 });
  const friend = { id: account.id, token: ctx.accounts.signIn(account) };

  assert.equal((await post(server, '/api/game/get_private_table', host, [['boot_value', '0']])).code, 400);
  const balance = Math.floor(server.ctx.ledger.balance(host.id).wallet / 100);
  assert.equal((await post(server, '/api/game/get_private_table', host, [['boot_value', String(balance + 1)]])).code, 400);
  const made = await post(server, '/api/game/get_private_table', host, [['boot_value', '10']]);
  assert.equal(made.code, 200);
  assert.equal(typeof made.table_id, 'number');
  assert.equal(made.table_data[0].user_id, host.id);
  const again = await post(server, '/api/game/get_private_table', host, [['boot_value', '10']]);
  assert.deepEqual([again.code, again.table_id], [406, made.table_id]);

  assert.equal((await post(server, '/api/game/join_table', friend, [['table_id', '77']])).code, 400);
  assert.equal((await post(server, '/api/game/join_table', friend, [['table_id', String(made.table_id)]])).code, 200);
  assert.equal((await post(server, '/api/game/join_table', friend, [['table_id', String(made.table_id)]])).code, 406);
  const list = await post(server, '/api/game/get_table_master', friend, [['no_of_players', '5']]);
  assert.equal(list.message, 'You are Already On Table');
});

test('a custom teen patti table takes a boot within the balance', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  assert.equal((await post(server, '/api/game/get_customise_table', user, [['boot_value', '99999999']])).code, 400);
  assert.equal((await post(server, '/api/game/get_customise_table', user, [['boot_value', '25']])).code, 200);
  assert.equal((await post(server, '/api/game/get_customise_table', user, [['boot_value', '25']])).code, 406);
});
