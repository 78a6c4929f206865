'use strict';
// Plans, gateway and UPI orders, the local payment page that credits play
// money, the payment status and the purchase history.
const crypto = require('node:crypto');
const { stamp } = require('../../lib/dates');
const { refuse, signedIn, withUser } = require('./session');

// Deliberately out of order: the app sorts them.
const PLANS = [
  ['1', '1000', '1000.00'], ['2', '100', '100.00'], ['3', '500', '500.00'], ['4', '200', '200.00'],
  ['5', '5000', '5000.00'], ['6', '2000', '2000.00'], ['7', '20000', '20000.00'], ['8', '10000', '10000.00'],
].map(([id, coin, price]) => ({
  id, coin, price, title: `${coin} coins`, added_date: '2024-01-01 10:00:00', updated_date: '2024-01-01 10:00:00', isDeleted: '0',
}));

const escape = (t) => String(t).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function payPage(title, text) {
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${escape(title)}</title>` +
    '<style>body{font-family:sans-serif;background:#0C0920;color:#F4F1FF;padding:24px}h1{color:#FFD66B}</style>' +
    `</head><body><h1>${escape(title)}</h1><p>${escape(text)}</p></body></html>`;
}

function register(family, state) {
  const { ctx } = family;
  const order = (req, user, paise, planId) => {
    const id = state.nextOrder++;
    const key = `${id}-${crypto.randomBytes(6).toString('hex')}`;
    state.orders.set(key, { id, key, user_id: user.id, paise, plan_id: planId, paid: false, added_date: stamp() });
    return `http://${req.get('host')}/pay/${key}`;
  };

  family.post('api/plan', withUser(ctx, () => ({ code: 200, message: 'Success', PlanDetails: PLANS })));

  family.post('api/Plan/Place_Order_Quistel', withUser(ctx, (form, user, req) => {
    const paise = ctx.money.parse(form.amount);
    if (!paise) return { message: 'Please enter a valid amount', code: 406, ref_code: '', qr_code: '' };
    return { message: 'Order created', code: 200, ref_code: `REF${state.nextOrder}`, qr_code: order(req, user, paise, '') };
  }));

  family.post('api/plan/Place_Order_upi', withUser(ctx, (form, user, req) => {
    const plan = PLANS.find((p) => p.id === String(form.plan_id ?? ''));
    if (!plan) return refuse('Please choose a valid plan');
    const link = order(req, user, ctx.money.parse(plan.price), plan.id);
    return { order_id: state.nextOrder - 1, Total_Amount: plan.price, Intent: link, message: 'Order created', code: 200 };
  }));

  family.page('pay/:key', (req) => {
    const o = state.orders.get(req.params.key);
    if (!o) return payPage('Payment', 'No such order.');
    if (!o.paid) {
      o.paid = true;
      ctx.ledger.post(o.user_id, o.paise, `Purchase order ${o.id}`);
      state.purchases.push({
        id: String(o.id), user_id: o.user_id, plan_id: o.plan_id, coin: ctx.money.toText(o.paise), price: ctx.money.toText(o.paise),
        payment: '1', transaction_id: `TXN${o.id}`, transaction_type: o.plan_id ? 'upi' : 'gateway', photo: '', status: '1',
        utr: '', extra: '', razor_payment_id: '', json_response: '', added_date: stamp(), updated_date: stamp(), isDeleted: '0',
      });
    }
    return payPage('Payment received', `${ctx.money.toText(o.paise)} of play money is in your wallet. You can return to the app.`);
  });

  family.post('api/plan/check_status', withUser(ctx, (form, user) => {
    const mine = [...state.orders.values()].filter((o) => o.user_id === user.id);
    const last = mine[mine.length - 1];
    if (!last) return { message: 'No payment found', code: 404 };
    return last.paid ? { message: 'Payment Successfull', code: 200 } : { message: 'Payment Pending', code: 201 };
  }));

  // The deposit screens ask with the user id alone (the application token
  // rides in the header); the add cash panel and the cashier send the
  // session too, and a wrong one is refused.
  family.post('api/User/purchase_history', (form) => {
    const user = form.token === undefined ? ctx.accounts.byId(form.user_id) : signedIn(ctx, form);
    if (!user) return refuse('Invalid user or token');
    const mine = state.purchases.filter((p) => p.user_id === user.id).reverse();
    return { message: 'Success', purchase_history: mine, code: 200 };
  });
}

module.exports = { register, PLANS };
