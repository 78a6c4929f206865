'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login, request } = require('../harness/support');
const art = require('../lib/art');

test('shell calls', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const { config } = server.ctx;

  await t.test('login then profile, with the fields recorded in order as sent', async () => {
    await control(server.base, 'clear', {});
    const odd = ['password', 'p+s&s=w%rd é'];
    const refused = await api(server, '/api/User/login', [['mobile', config.mobile], odd]);
    assert.equal(refused.json().code, 406);
    const user = await login(server);
    assert.equal(user.wallet, '10000.00');
    const pairs = [['fcm', ''], ['app_version', '1'], ['id', user.id], ['token', user.token]];
    const profile = (await api(server, '/api/User/profile', pairs, { Token: undefined, token: config.token })).json();
    assert.equal(profile.code, 200);
    assert.deepEqual(
      [profile.user_data[0].id, profile.user_data[0].token, typeof profile.setting.dollar, profile.avatar.length > 0],
      [user.id, user.token, 'string', true],
    );
    const seen = (await control(server.base, 'requests')).body;
    assert.deepEqual(seen.map((r) => r.path), ['/api/User/login', '/api/User/login', '/api/User/profile']);
    assert.deepEqual(seen[0].fields, [['mobile', config.mobile], odd]);
    assert.deepEqual(seen[2].fields, pairs);
    assert.equal(seen[2].headers.token, config.token);
  });

  await t.test('a bad session gets 411, a bad application token 401', async () => {
    const user = await login(server);
    const cases = [
      ['wrong token', '/api/User/wallet', [['user_id', user.id], ['token', 'f'.repeat(32)]]],
      ['profile sent with user_id', '/api/User/profile', [['user_id', user.id], ['token', user.token]]],
      ['other user', '/api/User/welcome_bonus', [['user_id', '999'], ['token', user.token]]],
      ['no session fields', '/api/rummy/get_table_master', []],
    ];
    for (const [name, p, pairs] of cases) assert.equal((await api(server, p, pairs)).json().code, 411, name);
    await control(server.base, 'expire', { user_id: user.id });
    const expired = await api(server, '/api/User/wallet', [['user_id', user.id], ['token', user.token]]);
    assert.equal(expired.json().code, 411, 'expired');
    for (const token of [undefined, config.token.toUpperCase(), 'abc']) {
      const res = await api(server, '/api/user/game_on_off', [], { Token: token });
      assert.equal(res.status, 401);
      assert.equal(typeof res.json().message, 'string');
    }
  });

  await t.test('sign-up with the one-time password, then sign-in', async () => {
    const mobile = '9000000001';
    const otp = (await api(server, '/api/User/send_otp', [['mobile', mobile], ['type', 'register']])).json();
    assert.equal(otp.code, 200);
    const form = (code) => [['name', 'Asha'], ['mobile', mobile], ['password', 'pw'], ['type', 'register'],
      ['otp_id', String(otp.otp_id)], ['otp', code], ['gender', 'm'], ['app', 'x'], ['referral_code', '']];
    assert.equal((await api(server, '/api/User/register', form('0000'))).json().code, 406);
    const made = (await api(server, '/api/User/register', form(config.otp))).json();
    assert.equal(made.code, 200);
    const session = [['user_id', made.user_id], ['token', made.token]];
    const wallet = (await api(server, '/api/User/wallet', session)).json();
    assert.equal(wallet.code, 200);
    await control(server.base, 'credit', { user_id: made.user_id, amount: '250' });
    const funded = (await api(server, '/api/User/wallet', session)).json();
    assert.equal(Number(funded.wallet), Number(wallet.wallet) + 250);
    assert.equal((await api(server, '/api/User/send_otp', [['mobile', mobile], ['type', 'register']])).json().code, 406);
  });

  await t.test('table lists answer 205 for a seated player, also with an empty player count', async () => {
    const user = await login(server);
    const form = [['user_id', user.id], ['no_of_players', ''], ['token', user.token]];
    assert.equal((await api(server, '/api/rummy/get_table_master', form)).json().code, 200);
    await control(server.base, 'seat', { user_id: user.id, family: 'point_rummy', boot_value: '80', no_of_players: '6' });
    const seated = (await api(server, '/api/rummy/get_table_master', form)).json();
    assert.equal(seated.code, 205);
    assert.deepEqual([seated.table_data[0].boot_value, seated.table_data[0].no_of_players], ['80', '6']);
    assert.equal((await api(server, '/api/RummyPool/get_table_master', form)).json().code, 200);
  });

  await t.test('an uploaded picture is served under a name of our own; other bytes are refused', async () => {
    const user = await login(server);
    const png = art.avatar(5, 32);
    const form = (pic) => [['user_id', user.id], ['token', user.token], ['email', 'a@b.c'], ['name', 'N'],
      ['mobile', config.mobile], ['profile_pic', pic]];
    for (const bad of ['<svg/>', Buffer.from('GIF89a').toString('base64'), png.toString('base64').replace(/\+/g, ' ')]) {
      assert.equal((await api(server, '/api/user/update_profile', form(bad))).json().code, 406);
    }
    assert.equal((await api(server, '/api/user/update_profile', form(png.toString('base64')))).json().code, 200);
    const name = (await login(server)).profile_pic;
    assert.match(name, /^profile_\d+_[0-9a-f]{20}\.png$/);
    const res = await fetch(`${server.base}/data/post/${name}`);
    assert.deepEqual(Buffer.from(await res.arrayBuffer()), png);
    assert.equal((await request(server.base, 'GET', '/data/post/..%2Fmain.js')).status, 404);
  });
});
