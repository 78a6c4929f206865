'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, PollingSocket } = require('../harness/support');

const NS = '/ludo_rooms';

async function player(server, name, mobile) {
  const { accounts, ledger } = server.ctx;
  const account = accounts.create({ name, mobile, password: 'x1234567' });
  ledger.open(account.id);
  ledger.post(account.id, 100000, 'play money'); // 1000.00
  const token = accounts.token(account);
  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS, { user_id: account.id, token, username: name });
  await socket.event(NS, (e) => e === 'ready');
  const call = async (p, pairs = []) => (await api(server, `/api/Ludo/${p}`, [['user_id', account.id], ['token', token], ...pairs])).json();
  const emit = (event, arg = {}) => socket.emit(NS, event, arg);
  const next = async (name) => (await socket.event(NS, (e) => e === name))[1];
  return { id: String(account.id), name, call, emit, next, wallet: () => ledger.balance(account.id).wallet };
}

test('a ludo table: tap, create, join, start, charge once, pay in finish order', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const a = await player(server, 'a', '9000000401');
  const b = await player(server, 'b', '9000000402');

  const list = await a.call('get_table_master_kelvara');
  assert.deepEqual(list.table_data.map((r) => r.boot_value), ['10', '50', '100', '500', '1000', '50000']);
  assert.equal((await a.call('get_table_ludo_kelvara', [['boot_value', '7']])).room_code, undefined);

  const tap = await a.call('get_table_ludo_kelvara', [['boot_value', '50']]);
  assert.equal(tap.action, 'create');
  await a.emit('create', { name: tap.room_code, max: 4, props: { pc: 50 }, listed: ['pc'] });
  await a.next('joined');
  assert.equal((await a.call('start_game_kelvara')).code, 406); // alone
  const second = await b.call('get_table_ludo_kelvara', [['boot_value', '50']]);
  assert.deepEqual([second.action, second.room_code], ['join', tap.room_code]);
  assert.equal((await b.call('join_table_with_code_kelvara', [['room_code', tap.room_code]])).code, 200);
  await b.emit('join', { name: tap.room_code });
  await b.next('joined');
  assert.equal((await a.call('start_game_kelvara')).code, 200);

  await a.emit('raise', { code: 171 });
  await b.next('event');
  await a.emit('raise', { code: 171 }); // again: charged once
  await b.next('event');
  assert.equal(a.wallet(), 100000 - 5000);
  assert.equal(b.wallet(), 100000 - 5000);

  await b.emit('raise', { code: 178, content: { type: 'text', value: 'b' } });
  await a.next('event');
  await a.emit('raise', { code: 178, content: { type: 'text', value: 'a' } });
  await b.next('event');
  const won = await a.call('make_winner_kelvara', [['room_code', tap.room_code]]);
  assert.equal(won.games.winner_id, b.id);
  assert.equal(won.games.user_winning_amt, '100.00');
  assert.equal(won.games.user_winning_amt_2, '0');
  const again = await b.call('make_winner_kelvara', [['room_code', tap.room_code]]);
  assert.deepEqual(again.games, won.games);
  assert.equal(b.wallet(), 100000 - 5000 + 10000); // paid once
  assert.equal(a.wallet(), 100000 - 5000);

  const rows = (await b.call('Statement')).data;
  assert.deepEqual(rows.map((r) => [r.source_id, r.amount]), [[tap.room_code, '-50.00'], [tap.room_code, '100.00']]);
  for (const code of ['', 'stale', tap.room_code, tap.room_code]) {
    assert.equal((await a.call('leave_table_kelvara', [['room_code', code]])).code, 200);
  }
  const random = await a.call('make_winner_kelvara', [['room_code', 'no-entry']]);
  assert.deepEqual([random.games.user_winning_amt, random.games.user_winning_amt_2], ['0', '0']);

  const profile = await a.call('getOpponentProfile', [['opponent_userid', b.id]]);
  assert.equal(profile.code, 200);
  const record = profile.data[0];
  assert.equal(record.id, b.id);
  for (const secret of ['password', 'sw_password', 'token', 'unique_token', 'bank_detail', 'upi', 'adhar_card']) {
    assert.equal(record[secret], '', secret);
  }
  assert.equal(Object.keys(record)[0], 'id');
  assert.equal(Object.keys(record).length, 69);
});
