'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login } = require('../harness/support');

test('Dragon Tiger: active round, bet cancel and the local round', async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  const { ledger } = server.ctx;
  const user = await login(server);
  const post = async (p, fields) => (await api(server, p, [['user_id', user.id], ['token', user.token], ...fields])).json();
  const { round } = (await control(server.base, 'round-clock', { game: 'dragon_tiger', to: 'next' })).body;

  await t.test('the active round carries the player stakes; a cancel gives them back part by part', async () => {
    const before = ledger.balance(user.id);
    assert.equal((await post('/api/DragonTiger/place_bet', [['game_id', round], ['bet', '0'], ['amount', '8050']])).code, 200);
    assert.equal((await post('/api/DragonTiger/place_bet', [['game_id', round], ['bet', '1'], ['amount', '10']])).code, 200);
    const active = await post('/api/DragonTiger/get_active_game', [['room_id', '1']]);
    assert.deepEqual([active.code, active.my_ander_bet, active.my_bahar_bet, active.bot_user.length > 0], [200, '8050', '10', true]);
    assert.equal(active.last_winning.length, 20);

    assert.equal((await api(server, '/api/DragonTiger/cancel_bet', [])).json().code, 411);
    const cancelled = await post('/api/DragonTiger/cancel_bet', []);
    assert.deepEqual([cancelled.code, cancelled.wallet], [200, '10000.00']);
    assert.deepEqual(ledger.balance(user.id), before);
    assert.equal((await post('/api/DragonTiger/cancel_bet', [])).code, 406);
    await control(server.base, 'round-clock', { game: 'dragon_tiger', to: 'decided' });
    assert.equal((await post('/api/DragonTiger/get_result', [['game_id', round]])).code, 101);
  });

  await t.test('the local round decides the bets sent together', async () => {
    await control(server.base, 'force-outcome', { game: 'dragon_tiger_local', winning: '0', cards: ['bpk', 'RS9'] });
    const before = ledger.balance(user.id).wallet;
    const reply = await post('/api/DragonTigerLocalLogic/place_bet', [['amount', '[10,50,10]'], ['bet', '[0,2,0]']]);
    assert.deepEqual(
      [reply.code, reply.card_dragon, reply.card_tiger, reply.winning, typeof reply.game_id],
      [200, 'BPK', 'RS9', 0, 'number'],
    );
    assert.equal(ledger.balance(user.id).wallet, before - 7000 + 4000);
    assert.equal(reply.wallet, server.ctx.money.toText(before - 3000));
    for (const [amount, bet] of [['[10,x]', '[0,1]'], ['[10]', '[0,1]'], ['[10]', '[3]'], ['10', '0'], ['[]', '[]'], ['[99999]', '[1]']]) {
      assert.equal((await post('/api/DragonTigerLocalLogic/place_bet', [['amount', amount], ['bet', bet]])).code, 406, amount);
    }
    assert.equal(ledger.balance(user.id).wallet, before - 3000);
  });
});
