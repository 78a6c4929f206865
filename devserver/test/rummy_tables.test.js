'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, login } = require('../harness/support');
const { RummySeat } = require('../harness/rummy');

const post = async (server, p, user, fields = []) => (await api(server, p, [['user_id', user.id], ['token', user.token], ...fields])).json();

test('the table list answers 205 while the player sits, and the status 403 once he has left', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const seat = await new RummySeat(server, user).connect();
  const list = () => post(server, '/api/rummy/get_table_master', user, [['no_of_players', '2']]);
  assert.equal((await list()).code, 200);
  assert.equal((await seat.sit('100000', '2')).code, 406, 'a boot beyond the balance');
  await seat.sit('40', '2');
  const seated = await list();
  assert.deepEqual([seated.code, seated.table_data[0].table_id, seated.table_data[0].boot_value], [205, seat.tableId, '40']);
  assert.equal((await seat.sit('40', '2')).table_data[0].table_id, seat.tableId, 'a second get-table finds the same seat');

  const left = await seat.ask('leave-table', { no_of_players: '', tournament_id: '', boot_value: '' });
  assert.equal(left.code, 200);
  assert.deepEqual(await seat.status(), { message: 'You are not at this table', code: 403 });
  assert.equal((await list()).code, 200);
  assert.equal((await seat.ask('get-card')).code, 403);
});

test('a private table created with a boot value and joined by its code', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const host = await login(server);
  const { ctx } = server;
  const account = ctx.accounts.create({ name: 'Friend', mobile: '9000000001', password: 'x1234567' });
  ctx.ledger.open(account.id, { unutilized: 100000 });
  const friend = { id: account.id, token: ctx.accounts.signIn(account) };

  assert.equal((await post(server, '/api/rummy/get_private_table', host, [['boot_value', '20000']])).code, 406);
  const made = await post(server, '/api/rummy/get_private_table', host, [['boot_value', '50']]);
  assert.equal(made.code, 200);
  const code = made.table_data[0].table_id;
  assert.deepEqual([made.table_code, made.table_id, made.table_data[0].boot_value], [code, Number(code), '50']);

  for (const [tableId, expected] of [['999', 400], [code, 200], [code, 406]]) {
    const reply = await post(server, '/api/rummy/join_table', friend, [['table_id', tableId]]);
    assert.equal(reply.code, expected, reply.message);
    if (expected === 200) assert.equal(reply.table_data[0].boot_value, '50');
  }
  const seats = [];
  for (const user of [host, friend]) {
    const seat = await new RummySeat(server, user).connect();
    assert.equal((await seat.sit('50', '2')).table_data[0].table_id, code);
    seats.push(seat);
  }
  const waiting = await seats[1].status();
  assert.deepEqual([waiting.table_detail.private_value, waiting.table_detail.code, waiting.table_users.map((u) => u.user_id)], ['1', code, [host.id, friend.id]]);
  await seats[0].ctl('rummy-end-turn');
  const playing = await seats[1].until((s) => s.game_status === 1);
  assert.deepEqual(playing.game_users.map((u) => u.user_id), [host.id, friend.id]);
  assert.equal((await seats[1].ask('my-card', { gameid: playing.active_game_id })).cards.length, 13);
});
