'use strict';
// The control action that seats a scripted opponent: by room name, or at the
// open table of an amount, as a player of its own with play money.
const { Opponent } = require('./opponent');

function openRoomOf(tables, relay, amount) {
  for (const entry of tables.entries.values()) {
    const room = relay.rooms.get(entry.code);
    if (String(entry.boot) === String(amount) && room && room.open && !room.full && !entry.started) return entry.code;
  }
  throw new Error(`no open table of ${amount}`);
}

function seatOpponent(ctx, relay, tables, opponents, body) {
  const name = body.room !== undefined ? String(body.room) : openRoomOf(tables, relay, body.amount);
  const nickname = typeof body.name === 'string' && body.name ? body.name.slice(0, 32) : `Opponent ${opponents.length + 1}`;
  const mobile = `8${String(700000000 + opponents.length + 1).padStart(9, '0')}`;
  let account = ctx.accounts.byMobile(mobile);
  if (!account) {
    account = ctx.accounts.create({ name: nickname, mobile, password: ctx.random.hex(12) });
    ctx.ledger.open(account.id);
    ctx.ledger.post(account.id, 100000, 'play money'); // 1000.00, as a new sign-up
  }
  const opponent = new Opponent(ctx, relay, account, nickname);
  opponent.sit(name);
  opponents.push(opponent);
  tables.entries.get(name)?.members.add(String(account.id));
  return { ok: true, room: name, nickname, user_id: String(account.id) };
}

module.exports = { seatOpponent };
