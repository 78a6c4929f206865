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

  await t.test('manual claims and crypto orders list as pending, then credit; an empty UTR or a wrong token is refused', async () => {
    const inr = await post('/api/Plan/get_qr');
    const usdt = await post('/api/Plan/get_usdt_qr');
    assert.match(inr.upi_id, /fake/);
    assert.match(usdt.usdt_address, /FAKE/);
    for (const address of [inr.qr_image, usdt.qr_image]) {
      const picture = await request(server.base, 'GET', new URL(address).pathname);
      assert.equal(picture.status, 200);
    }
    const claim = (utr, token = user.token) => post('/api/Plan/addcash',
      [['utr', utr], ['user_id', user.id], ['price', '500'], ['ss_image', ''], ['token', token], ['type', 'INR']], []);
    assert.equal((await claim('')).code, 406);
    assert.equal((await claim('UTR1', 'f'.repeat(32))).code, 406);
    const before = wallet();
    assert.equal((await claim('UTR123')).code, 200);
    const order = await post('/api/Plan/Place_Order_NowPayment', [['amount', '5.88'], ['coin', '500']]);
    assert.deepEqual([order.code, order.pay_amount, order.coin_type], [200, 5.88, 'usdttrc20']);
    assert.match(order.pay_address, /FAKE/);
    assert.equal((await post('/api/Plan/Place_Order_NowPayment', [['amount', ''], ['coin', '500']])).code, 406);
    const listed = (await post('/api/User/purchase_history')).purchase_history;
    assert.deepEqual(listed.slice(0, 2).map((p) => [p.price, p.status]), [['500.00', '0'], ['500.00', '0']]);
    assert.equal(listed[1].utr, 'UTR123');
    assert.equal(wallet(), before);
    await new Promise((r) => setTimeout(r, 200));
    assert.equal(wallet(), before + 100000);
    assert.equal((await post('/api/User/purchase_history')).purchase_history[0].status, '1');
    // The deposit screens ask with the user id alone; a wrong session is still refused.
    const byId = await post('/api/User/purchase_history', [], [['user_id', user.id]]);
    assert.equal(byId.purchase_history[0].status, '1');
    assert.equal((await post('/api/User/purchase_history', [], [['user_id', user.id], ['token', 'x']])).code, 406);
  });

  await t.test('agents serve amounts from 100, answer chat, and settle requests; an overdraft is refused', async () => {
    assert.deepEqual((await post('/api/User/getAgentList', [['amount', '99']])).data, []);
    const [agent] = (await post('/api/User/getAgentList', [['amount', '500']])).data;
    const open = await post('/api/User/generateConversationId', [['agent_id', agent.id]]);
    assert.deepEqual([open.code, open.chats], [200, []]);
    assert.equal((await post('/api/User/generateConversationId', [['agent_id', '999']])).code, 406);
    const sent = await post('/api/User/startConversation', [['agent_id', agent.id], ['msg', 'hi'], ['conversation_id', String(open.conversation_id)]]);
    assert.equal(sent.code, 200);
    await new Promise((r) => setTimeout(r, 100));
    const chats = (await post('/api/User/generateConversationId', [['agent_id', agent.id]])).chats;
    assert.deepEqual(chats.map((c) => c.sender_type), ['user', 'agent']);
    assert.ok(Number(chats[1].id) > Number(chats[0].id));
    const deposit = (utr) => post('/api/Plan/puchaseFromAgent', [['coins', '500'], ['agent_id', agent.id], ['ss_image', ''], ['utr', utr]]);
    assert.equal((await deposit('')).code, 406);
    assert.equal((await deposit('UTR9')).code, 200);
    const winning = ledger.balance(user.id).winning;
    const withdraw = (coins) => post('/api/Redeem/withdrawRequestForAgent', [['coins', coins], ['agent_id', agent.id], ['mobile', '']]);
    assert.equal((await withdraw(String(winning / 100 + 1))).code, 406);
    assert.equal((await withdraw('100')).code, 200);
    assert.equal(ledger.balance(user.id).winning, winning - 10000);
  });

  await t.test('every earnings list has seeded rows', async () => {
    const lists = [['/api/User/reffer_level', 'refferearnlog'], ['/api/User/bet_commission_log', 'bet_commission_log'],
      ['/api/User/getDepositeBonus', 'activation_list'], ['/api/User/rebateHistory', 'data'], ['/api/User/salary_bonus_log', 'salary_bonus_data']];
    for (const [p, member] of lists) assert.ok((await post(p))[member].length > 0, p);
  });
});
