'use strict';
// Payments made outside the app: manual INR and USDT claims with a UTR and a
// screenshot, and crypto orders. Each is listed as pending at once and
// credited a few (game) seconds later. Every pay address here is fake.
const { stamp } = require('../../lib/dates');
const { Canvas, hex } = require('../../lib/canvas');
const { refuse, withUser } = require('./session');

const SETTLE_MS = 4000;
const UPI_ID = 'playmoney.only@fake-upi';
const USDT_ADDRESS = 'TFAKEPLAYMONEY0000000000000000USDT';

// A QR-like chequer with three corner squares: a stand-in picture, not a code.
function fakeQr(seed) {
  const n = 25;
  const s = 12;
  const c = new Canvas(n * s, n * s);
  c.fill([255, 255, 255]);
  const ink = hex('#1A1030');
  const corner = (x, y) => (x < 8 && y < 8) || (x >= n - 8 && y < 8) || (x < 8 && y >= n - 8);
  const ringed = (x, y) => {
    const cx = x < 8 ? x : x - (n - 7);
    const cy = y < 8 ? y : y - (n - 7);
    const d = Math.max(Math.abs(cx - 3), Math.abs(cy - 3));
    return d !== 2 && d <= 3;
  };
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      const dark = corner(x, y) ? ringed(x, y) : ((Math.imul(x * 31 + y * 977 + seed * 7919, 2654435761) >>> 13) & 7) < 4;
      if (dark) c.paint(() => -1, ink, [x * s, y * s, (x + 1) * s, (y + 1) * s]);
    }
  }
  return c.png();
}

function register(family, state) {
  const { ctx } = family;
  ctx.pictures.define('uploads/images', 'pay_upi.png', () => fakeQr(1));
  ctx.pictures.define('uploads/images', 'pay_usdt.png', () => fakeQr(2));
  const picture = (req, name) => `http://${req.get('host')}/uploads/images/${name}`;

  // A pending purchase that the operator credits after a short delay.
  const pending = (user, paise, fields) => {
    const id = String(state.nextOrder++);
    const entry = {
      id, user_id: user.id, plan_id: '', coin: ctx.money.toText(paise), price: ctx.money.toText(paise), payment: '0',
      transaction_id: `TXN${id}`, transaction_type: 'manual', photo: '', status: '0', utr: '', extra: '', razor_payment_id: '',
      json_response: '', added_date: stamp(), updated_date: stamp(), isDeleted: '0', ...fields,
    };
    state.purchases.push(entry);
    ctx.clock.after(SETTLE_MS, () => {
      ctx.ledger.post(user.id, paise, `Deposit ${id}`);
      Object.assign(entry, { status: '1', payment: '1', updated_date: stamp() });
    });
    return entry;
  };
  state.pending = pending;

  family.post('api/Plan/get_qr', withUser(ctx, (form, user, req) => ({
    code: 200, message: 'Success', qr_image: picture(req, 'pay_upi.png'), upi_id: UPI_ID,
  })));
  family.post('api/Plan/get_usdt_qr', withUser(ctx, (form, user, req) => ({
    code: 200, message: 'Success', qr_image: picture(req, 'pay_usdt.png'), upi_id: '', usdt_address: USDT_ADDRESS,
  })));

  family.post('api/Plan/addcash', withUser(ctx, (form, user) => {
    const utr = String(form.utr ?? '').trim();
    if (!utr) return refuse('Please enter the UTR of your payment');
    const paise = ctx.money.parse(form.price);
    if (!paise) return refuse('Please enter a valid amount');
    const photo = form.ss_image ? ctx.pictures.upload(form.ss_image, `deposit_${user.id}`) : '';
    if (photo === null) return refuse('The screenshot must be a PNG or JPEG image');
    pending(user, paise, { utr, photo, transaction_type: String(form.type ?? 'INR') });
    return { message: 'Request submitted', Utr: utr, code: 200 };
  }));

  family.post('api/Plan/Place_Order_NowPayment', withUser(ctx, (form, user) => {
    const dollars = Number(form.amount);
    const paise = ctx.money.parse(form.coin);
    if (!(dollars > 0) || !paise) return refuse('Please enter a valid amount');
    const entry = pending(user, paise, { transaction_type: 'crypto' });
    return {
      order_id: Number(entry.id), Total_Amount: entry.price, payment_id: `NP${entry.id}`,
      pay_address: `${USDT_ADDRESS.slice(0, -4)}${entry.id.padStart(4, '0')}`, pay_amount: Math.round(dollars * 100) / 100,
      coin_type: 'usdttrc20', message: 'Order created', code: 200,
    };
  }));
}

module.exports = { register, SETTLE_MS, UPI_ID, USDT_ADDRESS };
