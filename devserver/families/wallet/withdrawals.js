'use strict';
// Redeem options and withdrawals. A withdrawal takes the money from the
// winnings at once and is approved a few (game) seconds later.
const { stamp } = require('../../lib/dates');
const { refuse, withUser } = require('./session');

const SETTLE_MS = 5000;
const OPTIONS = [
  ['1', 'upi.png', 'UPI transfer', '100', '100.00'], ['2', 'bank.png', 'Bank transfer', '500', '500.00'],
  ['3', 'bank.png', 'Bank transfer', '1000', '1000.00'], ['4', 'voucher.png', 'Gift voucher', '5000', '5000.00'],
].map(([id, img, title, coin, amount]) => ({
  id, img, title, coin, amount, isDeleted: '0', created_date: '2024-01-01 10:00:00', updated_date: '2024-01-01 10:00:00',
}));

function register(family, state) {
  const { ctx } = family;
  for (const name of new Set(OPTIONS.map((o) => o.img))) {
    ctx.pictures.define('data/Redeem', name, () => require('../../lib/art').banner(OPTIONS.findIndex((o) => o.img === name), 160, 120));
  }

  const withdraw = (user, paise, redeemId, mobile) => {
    if (!paise) return refuse('Please enter a valid amount');
    const after = ctx.ledger.post(user.id, -paise, 'Withdrawal request', 'winning');
    if (!after) return refuse('Insufficient Winning Wallet');
    const account = user;
    const w = {
      id: String(state.nextWithdrawal++), user_id: user.id, redeem_id: redeemId, crypto_address: '', coin: ctx.money.toText(paise),
      mobile, status: '0', created_date: stamp(), updated_date: stamp(), isDeleted: '0', user_name: account.name ?? '',
      user_mobile: account.mobile ?? '', bank_detail: 'Play Bank, account ending 0000', adhar_card: 'XXXX-XXXX-0000', upi: 'player@play',
    };
    state.withdrawals.push(w);
    ctx.clock.after(SETTLE_MS, () => {
      w.status = '1';
      w.updated_date = stamp();
    });
    return { message: 'Withdrawal request placed successfully', code: 200 };
  };

  family.post('api/Redeem/list', withUser(ctx, () => ({ List: OPTIONS, message: 'Success', code: 200 })));

  family.post('api/Redeem/Withdraw', withUser(ctx, (form, user) => {
    const option = OPTIONS.find((o) => o.id === String(form.redeem_id ?? ''));
    if (!option) return refuse('Please choose a valid option');
    return withdraw(user, ctx.money.parse(option.amount), option.id, String(form.mobile ?? ''));
  }));

  family.post('api/Redeem/Withdraw_custom', withUser(ctx, (form, user) => withdraw(user, ctx.money.parse(form.amount), '0', '')));

  const mine = (user) => state.withdrawals.filter((w) => w.user_id === user.id);
  // Oldest first: the app puts the newest on top.
  family.post('api/User/withdrawal_log', withUser(ctx, (form, user) => ({
    message: 'Success', data: mine(user).map(({ crypto_address, ...w }) => w), code: 200,
  })));
  family.post('api/Redeem/WithDrawal_log', withUser(ctx, (form, user) => ({
    List: mine(user).slice().reverse(), message: 'Success', code: 200,
  })));
}

module.exports = { register, OPTIONS, SETTLE_MS };
