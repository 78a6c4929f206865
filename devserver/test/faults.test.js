'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login } = require('../harness/support');

test('armed faults hit the next matching requests only', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const session = [['user_id', user.id], ['token', user.token]];
  const wallet = () => api(server, '/api/User/wallet', session);

  const cases = [
    ['delay', { ms: 300 }, async () => {
      const start = Date.now();
      assert.equal((await wallet()).json().code, 200);
      assert.ok(Date.now() - start >= 290);
    }],
    ['drop', {}, async () => {
      const outcome = await Promise.race([wallet().then(() => 'answered', () => 'failed'), delay(400, 'hanging')]);
      assert.equal(outcome, 'hanging');
    }],
    ['http500', {}, async () => assert.equal((await wallet()).status, 500)],
    ['answer', { body: { code: 200, wallet: 'anything' } }, async () => {
      assert.deepEqual((await wallet()).json(), { code: 200, wallet: 'anything' });
    }],
    ['badjson', {}, async () => {
      const res = await wallet();
      assert.equal(res.status, 200);
      assert.throws(() => res.json(), SyntaxError);
    }],
  ];
  for (const [kind, extra, check] of cases) {
    await t.test(kind, async () => {
      await control(server.base, 'fault', { path: '/api/user/WALLET', kind, count: 1, ...extra });
      await check();
      assert.equal((await wallet()).json().code, 200, 'the fault is used up');
    });
  }

  await t.test('longtext answers a message of the size asked', async () => {
    await control(server.base, 'fault', { path: '/api/User/wallet', kind: 'longtext', size: 70000 });
    const reply = (await wallet()).json();
    assert.deepEqual([reply.code, reply.message.length, new Set(reply.message).size], [200, 70000, 1]);
    assert.equal((await wallet()).json().code, 200, 'the fault is used up');
  });

  await t.test('hugepicture answers every picture below a folder with one of many pixels and few bytes', async () => {
    await control(server.base, 'fault', { path: 'data/post/*', kind: 'hugepicture', count: 2 });
    for (const name of ['a.png', 'b.png']) {
      const res = await fetch(`${server.base}/data/post/${name}`);
      const bytes = Buffer.from(await res.arrayBuffer());
      assert.equal(res.headers.get('content-type'), 'image/png');
      assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [5600, 5600]);
      assert.ok(bytes.length < 200 * 1024, `${bytes.length} bytes`);
    }
    assert.equal((await fetch(`${server.base}/data/post/a.png`)).status, 404, 'the fault is used up');
  });

  await t.test('cut: the request takes effect, the connection dies, nothing is sent twice', async () => {
    await control(server.base, 'clear', {});
    await control(server.base, 'fault', { path: '*', kind: 'cut' });
    const change = [...session, ['old_password', server.ctx.config.password], ['new_password', 'changed']];
    await assert.rejects(api(server, '/api/user/change_password', change), /socket hang up|ECONNRESET/);
    const seen = (await control(server.base, 'requests')).body;
    assert.deepEqual(seen.map((r) => r.path), ['/api/user/change_password']);
    const relogin = await api(server, '/api/User/login', [['mobile', server.ctx.config.mobile], ['password', 'changed']]);
    assert.equal(relogin.json().code, 200);
  });

  await t.test('bad fault requests are refused', async () => {
    for (const body of [{ path: '*', kind: 'explode' }, { kind: 'drop' }, { path: '*', kind: 'drop', count: 0 },
      { path: '*', kind: 'longtext', size: 0 }, { path: '*', kind: 'hugepicture', side: 'big' },
      { path: '*', kind: 'answer' }]) {
      assert.equal((await control(server.base, 'fault', body)).status, 400, JSON.stringify(body));
    }
  });
});

function delay(ms, value) {
  return new Promise((resolve) => setTimeout(resolve, ms, value));
}

test('the mutator damages as many replies as armed, the same way for the same seed, and keeps codes', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const user = await login(server);
  const session = [['user_id', user.id], ['token', user.token]];
  const profile = () => api(server, '/api/User/profile', [['id', user.id], ['token', user.token]]);
  const clean = (await profile()).text;
  const damaged = [];
  for (const round of [1, 2]) {
    await control(server.base, 'mutate', { seed: 5, replies: 3 });
    const texts = [];
    for (let i = 0; i < 3; i++) texts.push((await profile()).text);
    damaged.push(texts);
    assert.equal((await profile()).text, clean, `round ${round}: the damage is used up`);
  }
  assert.deepEqual(damaged[0], damaged[1]);
  assert.ok(damaged[0].some((text) => text !== clean));
  for (const text of damaged[0]) {
    let code;
    try {
      code = JSON.parse(text).code;
    } catch {
      continue; // cut off
    }
    assert.equal(code, 200);
  }
  assert.equal((await api(server, '/api/User/wallet', session)).json().code, 200);
});

test('the control endpoint tells the ledger balance and posts that came twice at once', async () => {
  const server = await startServer();
  try {
    const user = await login(server);
    const session = [['user_id', user.id], ['token', user.token]];
    const ledger = async () => (await control(server.base, `ledger?user_id=${user.id}`)).body;
    assert.equal((await ledger()).wallet, '10000.00');
    assert.equal((await control(server.base, 'ledger?user_id=nobody')).status, 400);
    await control(server.base, 'clear', {});
    // Reading twice moves no money; withdrawing twice the same sum does, and one of another sum is another call.
    const withdraw = (amount) => api(server, '/api/Redeem/Withdraw_custom', [...session, ['amount', amount]]);
    await Promise.all([api(server, '/api/User/wallet', session), api(server, '/api/User/wallet', session)]);
    await Promise.all([withdraw('10'), withdraw('10'), withdraw('20')]);
    assert.equal((await ledger()).wallet, '9960.00');
    const doubles = (await control(server.base, 'doubles?ms=5000')).body;
    assert.deepEqual(doubles.map((d) => d.path), ['/api/Redeem/Withdraw_custom']);
    assert.deepEqual((await control(server.base, 'doubles?ms=-1')).body, []);
  } finally {
    server.close();
  }
});
