'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnServer, request } = require('../harness/support');

test('prints one ready line and stops on a signal or when stdin closes', async (t) => {
  const stops = [
    ['SIGTERM', (child) => child.kill('SIGTERM')],
    ['SIGINT', (child) => child.kill('SIGINT')],
    ['stdin closed', (child) => child.stdin.end()],
  ];
  for (const [name, stop] of stops) {
    await t.test(name, async () => {
      const { child, exited, stdout, ready } = await spawnServer(['--control']);
      assert.deepEqual(Object.keys(ready), ['ready', 'port', 'socketPort', 'token', 'aviatorToken', 'mobile', 'password', 'otp']);
      assert.equal(ready.ready, true);
      assert.ok(ready.port > 0 && ready.socketPort > 0 && ready.socketPort !== ready.port, 'two ports');
      assert.match(ready.token, /^[0-9a-f]{128}$/);
      assert.match(ready.aviatorToken, /^[0-9a-f]{32}$/);
      assert.equal(ready.otp.length, 4);
      const login = await request(`http://127.0.0.1:${ready.port}`, 'POST', '/api/User/login', {
        body: `mobile=${ready.mobile}&password=${encodeURIComponent(ready.password)}`,
        headers: { Token: ready.token, 'Content-Type': 'application/x-www-form-urlencoded' },
      });
      assert.equal(login.json().code, 200);
      stop(child);
      assert.deepEqual(await exited, { code: 0, signal: null });
      assert.equal(stdout().trim().split('\n').length, 1, 'only the ready line goes to stdout');
    });
  }
});

test('the control endpoint exists only with --control', async () => {
  const { child, exited, ready } = await spawnServer();
  const base = `http://127.0.0.1:${ready.port}`;
  try {
    for (const [method, p] of [['GET', '/__control/requests'], ['POST', '/__control/reset'], ['POST', '/__control/fault']]) {
      const res = await request(base, method, p, { body: '{}', headers: { 'Content-Type': 'application/json' } });
      assert.equal(res.status, 404, `${method} ${p}`);
    }
  } finally {
    child.kill('SIGTERM');
    await exited;
  }
});
