'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, control, PollingSocket } = require('../harness/support');

// A family of the kind game families are: one namespace, one control action.
const echoFamily = {
  name: 'echo',
  register(family) {
    let prefix = '';
    family.namespace('/echo', (socket) => {
      socket.on('say', (text) => socket.emit('said', `${prefix}${text}`));
    });
    family.control('echo-prefix', ({ value }) => {
      prefix = value;
    });
  },
};

test('a family namespace over Socket.IO, with its emits recorded and socket faults', async (t) => {
  const server = await startServer({ families: [echoFamily] });
  t.after(() => server.close());
  assert.equal((await control(server.base, 'echo-prefix', { value: '> ' })).status, 200);

  const socket = new PollingSocket(server.socketBase);
  await socket.open('/echo');
  await socket.until((p) => p.startsWith('40/echo,'));
  await socket.send('42/echo,["say","{\\"token\\":\\"x\\"}"]');
  assert.equal(await socket.until((p) => p.startsWith('42/echo,')), '42/echo,["said","> {\\"token\\":\\"x\\"}"]');
  const emits = (await control(server.base, 'emits')).body;
  assert.deepEqual(emits.map(({ namespace, event, args }) => [namespace, event, args]), [['/echo', 'say', ['{"token":"x"}']]]);

  await control(server.base, 'socket-fault', { namespace: '/echo', kind: 'garbage' });
  assert.equal(await socket.until((p) => p.startsWith('4')), '4garbage{');
  await control(server.base, 'socket-fault', { namespace: '/echo', kind: 'cut' });
  assert.match(await socket.until((p) => p === '1' || p.startsWith('http 4')), /^(1|http 400)$/);
  assert.equal((await control(server.base, 'socket-fault', { namespace: '/nowhere', kind: 'cut' })).status, 400);
});

test('a dropped link closes without the namespace saying goodbye', async (t) => {
  const server = await startServer({ families: [echoFamily] });
  t.after(() => server.close());
  const socket = new PollingSocket(server.socketBase);
  await socket.open('/echo');
  await socket.until((p) => p.startsWith('40/echo,'));
  assert.equal((await control(server.base, 'sockets')).body['/echo'], 1);
  await control(server.base, 'socket-fault', { namespace: '*', kind: 'drop' });
  const end = await socket.until((p) => p === '1' || p.startsWith('http 4') || p.startsWith('41/echo'));
  assert.match(end, /^(1|http 400)$/);
});
