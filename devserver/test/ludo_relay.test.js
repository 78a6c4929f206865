'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, control, PollingSocket } = require('../harness/support');

const NS = '/ludo_rooms';

// A signed-in player of its own on a fresh connection to the relay.
async function player(server, name, mobile) {
  const { accounts } = server.ctx;
  const account = accounts.create({ name, mobile, password: 'x1234567' });
  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS, { user_id: account.id, token: accounts.token(account), username: name, version: '1.4' });
  await socket.event(NS, (e) => e === 'ready');
  return { socket, id: String(account.id), name };
}

const emit = (p, event, arg = {}) => p.socket.emit(NS, event, arg);
const next = async (p, name) => (await p.socket.event(NS, (e) => e === name))[1];

test('the relay checks the session, numbers the actors and forwards events in order', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const stranger = new PollingSocket(server.socketBase);
  await stranger.open(NS, { user_id: '1', token: 'f'.repeat(64) });
  assert.match(await stranger.until((p) => p.startsWith(`44${NS}`)), /Authentication failed/);

  const a = await player(server, 'Asha', '9000000101');
  const b = await player(server, 'Asha', '9000000102');
  const c = await player(server, 'ravi', '9000000103');
  await emit(a, 'join_lobby');
  assert.deepEqual(await next(a, 'lobby'), { rooms: [] });
  await emit(b, 'create', { name: 'T1', max: 3, props: { pc: 500, secret: 'x' }, listed: ['pc'] });
  assert.deepEqual(await next(b, 'created'), { name: 'T1' });
  const made = await next(b, 'joined');
  assert.equal(made.actor, 1);
  assert.equal(made.master, 1);
  assert.deepEqual((await next(a, 'lobby')).rooms, [{ name: 'T1', players: 1, max: 3, open: true, props: { pc: 500 } }]);
  await emit(c, 'create', { name: 'T1', max: 2 });
  assert.equal((await next(c, 'create_failed')).message, 'A room with this name exists');

  await emit(a, 'join', { name: 'T1' });
  const joined = await next(a, 'joined');
  assert.equal(joined.actor, 2);
  // Equal names, different actors; the id is the signed-in one.
  assert.deepEqual(joined.players, [{ actor: 1, nickname: 'Asha', user_id: b.id }, { actor: 2, nickname: 'Asha', user_id: a.id }]);
  assert.deepEqual(await next(b, 'player_entered'), { actor: 2, nickname: 'Asha', user_id: a.id });

  await emit(a, 'raise', { code: 50, content: { type: 'text', value: '6;1' } });
  await emit(a, 'raise', { code: 172, content: { type: 'int', value: 1 } });
  await emit(a, 'raise', { code: 171 });
  await emit(a, 'raise', { code: 999, content: { type: 'int', value: 1 } }); // no such code: dropped
  const got = [await next(b, 'event'), await next(b, 'event'), await next(b, 'event')];
  assert.deepEqual(got.map((e) => [e.code, e.content, e.sender]), [
    [50, { type: 'text', value: '6;1' }, 2], [172, { type: 'int', value: 1 }, 2], [171, { type: 'none', value: null }, 2]]);
  assert.ok(got[0].seq < got[1].seq && got[1].seq < got[2].seq);

  await emit(c, 'join', { name: 'nowhere' });
  assert.equal((await next(c, 'join_failed')).message, 'No such room');
  await emit(b, 'set_room', { open: false, visible: false });
  assert.deepEqual(await next(a, 'room_changed'), { open: false, visible: false });
  await emit(c, 'join', { name: 'T1' });
  assert.equal((await next(c, 'join_failed')).message, 'The room is closed');

  await emit(b, 'leave');
  await next(b, 'left');
  assert.deepEqual(await next(a, 'player_left'), { actor: 1 });
  assert.deepEqual(await next(a, 'master'), { actor: 2 });
  await emit(a, 'leave');
  await next(a, 'left');
});

test('random joins match the mode text and full rooms refuse', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const a = await player(server, 'a', '9000000201');
  const b = await player(server, 'b', '9000000202');
  const c = await player(server, 'c', '9000000203');
  await emit(a, 'join_random', { expected: { m: 'QuickTwoPlayer50' } });
  assert.equal((await next(a, 'random_failed')).message, 'No match found');
  await emit(a, 'create', { max: 2, props: { m: 'QuickTwoPlayer50', bt: '1,2;0.5,1' }, listed: ['m', 'v'] });
  const { name } = await next(a, 'created');
  await emit(b, 'join_random', { expected: { m: 'QuickTwoPlayer100' } });
  await next(b, 'random_failed');
  await emit(b, 'join_random', { expected: { m: 'QuickTwoPlayer50' } });
  const room = await next(b, 'joined');
  assert.equal(room.name, name);
  assert.equal(room.props.bt, '1,2;0.5,1');
  await emit(c, 'join', { name });
  assert.equal((await next(c, 'join_failed')).message, 'The room is full');
});

test('a dropped player keeps the seat for 10 s and gets what it missed', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  await control(server.base, 'speed', { factor: 5 }); // 10 s of hold in 2 s
  const a = await player(server, 'a', '9000000301');
  const b = await player(server, 'b', '9000000302');
  await emit(a, 'create', { name: 'R', max: 4 });
  await next(a, 'joined');
  await emit(b, 'join', { name: 'R' });
  const seat = (await next(b, 'joined')).actor;
  await control(server.base, 'socket-fault', { namespace: NS, kind: 'cut' });
  
  const a2 = await player(server, 'a', '9000000399');
  await emit(a2, 'rejoin', { name: 'R', actor: seat });
  assert.equal((await next(a2, 'join_failed')).message, 'The seat is gone'); // not this player's seat

  const { accounts } = server.ctx;
  const rejoin = async (p, wait) => {
    const socket = new PollingSocket(server.socketBase);
    const account = accounts.byId(p.id);
    await socket.open(NS, { user_id: p.id, token: accounts.token(account), username: p.name });
    await socket.event(NS, (e) => e === 'ready');
    if (wait) await new Promise((r) => setTimeout(r, wait));
    return { ...p, socket };
  };
  const aBack = await rejoin(a);
  await emit(aBack, 'rejoin', { name: 'R', actor: 1 });
  assert.equal((await next(aBack, 'joined')).actor, 1);
  await emit(aBack, 'raise', { code: 176, content: { type: 'text', value: '3;a' } });
  const bBack = await rejoin(b);
  await emit(bBack, 'rejoin', { name: 'R', actor: seat });
  await next(bBack, 'joined');
  const seen = await next(bBack, 'event');
  assert.deepEqual(seen.content, { type: 'text', value: '3;a' });

  // Back on a new link while the relay still sees the old one: the seat moves over.
  const bAgain = await rejoin(b);
  await emit(bAgain, 'rejoin', { name: 'R', actor: seat, seq: seen.seq }); // what it saw already stays away
  assert.equal((await next(bAgain, 'joined')).actor, seat);
  await emit(aBack, 'raise', { code: 172, content: { type: 'int', value: 0 } });
  assert.equal((await next(bAgain, 'event')).code, 172);

  await control(server.base, 'socket-fault', { namespace: NS, kind: 'cut' });
  const late = await rejoin(b, 2500);
  await emit(late, 'rejoin', { name: 'R', actor: seat });
  await next(late, 'join_failed');
});
