'use strict';
// Taking and leaving a seat: public tables (filled up with bots), and the
// private tables that a player creates with a boot value or joins by code.
const { joined, refusal } = require('./events');
const { seatRow } = require('./status');

const PRIVATE_SEATS = 6;
const MOST_SEATS = 6;

const seatCount = (text) => {
  const n = Number(text);
  return Number.isInteger(n) && n >= 2 && n <= MOST_SEATS ? n : null;
};

function seatPlayer({ engine, user, payload, socket }) {
  const { ctx } = engine;
  let table = engine.tableOf(user.id);
  if (!table) {
    const boot = ctx.money.parse(payload.boot_value);
    const players = seatCount(payload.no_of_players);
    if (!boot || !players) return { reply: refusal('get-table', 'Please choose a valid table', 406) };
    if (ctx.ledger.balance(user.id).wallet < boot) return { reply: refusal('get-table', 'Insufficient balance to join this table', 406) };
    table = engine.open({ boot, players, isPrivate: false });
    table.seat(user);
    table.fillWithBots();
  } else if (table.isPrivate && table.game.status === 0 && !table.sized) {
    // The private table takes the size its creator's table screen shows.
    const players = seatCount(payload.no_of_players);
    if (players && players >= table.occupied().length) table.seats = [...table.occupied(), ...Array(players - table.occupied().length).fill(null)];
    table.sized = true;
  }
  return joined(table, user, socket);
}

function unseat({ table, user, socket }) {
  socket.leave(table.room);
  table.unseat(user.id);
  return { reply: { message: 'Success', table_data: [], code: 200 }, trigger: true };
}

const privateRows = (table) => table.seats.flatMap((s, i) => (s ? [{ ...seatRow(table, s, i), boot_value: table.bootText() }] : []));

function register(family, engine) {
  const { ctx } = family;
  const opts = { session: 'user' };
  const seated = (user) => engine.tableOf(user.id);
  family.post('api/rummy/get_private_table', (f, { user }) => {
    const refuse = (message) => ({ message, table_id: 0, table_data: [], table_code: '', code: 406 });
    const boot = ctx.money.parse(f.boot_value);
    if (!boot) return refuse('Please enter a valid boot value');
    if (ctx.ledger.balance(user.id).wallet < boot) return refuse('You cannot enter an amount greater than your wallet');
    if (seated(user)) return refuse('You are already seated at a table');
    const table = engine.open({ boot, players: PRIVATE_SEATS, isPrivate: true });
    table.seat(user);
    return { message: 'Success', table_id: Number(table.id), table_data: privateRows(table), table_code: table.id, code: 200 };
  }, opts);
  family.post('api/rummy/join_table', (f, { user }) => {
    const refuse = (message, code = 400) => ({ message, table_data: [], code });
    const mine = seated(user);
    if (mine) return { message: 'You are already seated at a table', table_data: privateRows(mine), code: 406 };
    const table = engine.tables.get(String(f.table_id ?? '').trim());
    if (!table || !table.isPrivate) return refuse('Invalid table code');
    if (ctx.ledger.balance(user.id).wallet < table.boot) return refuse('Insufficient balance to join this table');
    if (!table.seat(user)) return refuse('This table is full');
    table.trigger();
    return { message: 'Success', table_data: privateRows(table), code: 200 };
  }, opts);
}

module.exports = { seatPlayer, unseat, register };
