'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, login, request } = require('../harness/support');

test('wallet: orders, withdrawals and lists from the ledger', async (t) => {
  const server = await startServer({ speed: 50 });
  t.after(() => server.close());
  const { ledger } = server.ctx;
  const user = await login(server);
  const post = async (p, fields = [], session = [['user_id', user.id], ['token', user.token]]) =>
    (await api(server, p, [...session, ...fields])).json();
  const wallet = () => ledger.balance(user.id).wallet;

  await t.test('plans come unsorted; a gateway order link credits once, then shows in purchases and statement', async () => {
    const plans = (await post('/api/plan')).PlanDetails.map((p) => Number(p.coin));
    assert.notDeepEqual(plans, [...plans].sort((a, b) => a - b));
    const before = wallet();
    const order = await post('/api/Plan/Place_Order_Quistel', [['amount', '250']]);
    assert.equal(order.code, 200);
    const link = new URL(order.qr_code);
    assert.equal(link.hostname, '127.0.0.1');
    assert.equal((await post('/api/plan/check_status')).message, 'Payment Pending');
    for (let i = 0; i < 2; i++) assert.equal((await request(server.base, 'GET', link.pathname)).status, 200);
    assert.equal(wallet(), before + 25000);
    assert.equal((await post('/api/plan/check_status')).message, 'Payment Successfull');
    assert.equal((await post('/api/User/purchase_history')).purchase_history[0].price, '250.00');
    const line = (await post('/api/User/getStatement')).statement[0];
    assert.deepEqual([line.amount, line.current_wallet], ['250.00', server.ctx.money.toText(wallet())]);
    const upi = await post('/api/plan/Place_Order_upi', [['plan_id', '3'], ['extra', '']]);
    assert.deepEqual([upi.code, upi.Total_Amount, upi.Intent.startsWith('http://127.0.0.1')], [200, '500.00', true]);
    assert.equal((await post('/api/plan/Place_Order_upi', [['plan_id', '99'], ['extra', '']])).code, 406);
  });

  await t.test('a withdrawal lowers the winnings, tops the log and settles; an overdraft or a wrong token is refused', async () => {
    const before = ledger.balance(user.id);
    const placed = await post('/api/Redeem/Withdraw', [['mobile', ''], ['redeem_id', '2']]);
    assert.equal(placed.code, 200);
    assert.equal(ledger.balance(user.id).winning, before.winning - 50000);
    const log = (await post('/api/User/withdrawal_log')).data;
    assert.deepEqual([log[log.length - 1].coin, log[log.length - 1].status], ['500.00', '0']);
    assert.equal((await post('/api/Redeem/Withdraw', [['mobile', ''], ['redeem_id', '4']])).code, 406);
    assert.equal((await post('/api/Redeem/Withdraw_custom', [['amount', '999999']])).code, 406);
    assert.equal((await post('/api/Redeem/Withdraw_custom', [['amount', '10']], [['user_id', user.id], ['token', 'f'.repeat(32)]])).code, 406);
    assert.equal(ledger.balance(user.id).winning, before.winning - 50000);
    await new Promise((r) => setTimeout(r, 200));
    const settled = (await post('/api/Redeem/WithDrawal_log')).List[0];
    assert.deepEqual([settled.coin, settled.status], ['500.00', '1']);
  });

  await t.test('a bet in a round shows under its game history with its payout', async () => {
    const { round } = (await control(server.base, 'round-clock', { game: 'andar_bahar', to: 'next' })).body;
    await control(server.base, 'force-outcome', { game: 'andar_bahar', winning: '0' });
    assert.equal((await post('/api/AnderBahar/place_bet', [['game_id', round], ['bet', '0'], ['amount', '100']])).code, 200);
    await control(server.base, 'round-clock', { game: 'andar_bahar', to: 'decided' });
    const [bet] = (await post('/api/User/wallet_history')).GameLog;
    assert.deepEqual([bet.ander_baher_id, bet.amount, bet.winning_amount], [round, '100.00', '190.00']);
    assert.deepEqual((await post('/api/User/wallet_history_dragon')).GameLog, []);
  });

  await t.test('every earnings list has seeded rows', async () => {
    const lists = [['/api/User/reffer_level', 'refferearnlog'], ['/api/User/bet_commission_log', 'bet_commission_log'],
      ['/api/User/getDepositeBonus', 'activation_list'], ['/api/User/rebateHistory', 'data'], ['/api/User/salary_bonus_log', 'salary_bonus_data']];
    for (const [p, member] of lists) assert.ok((await post(p))[member].length > 0, p);
  });
});
