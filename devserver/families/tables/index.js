'use strict';
// Teen patti tables: the private tables a player creates with a boot value or
// joins by their number, and the tables made to a chosen boot value.
const { stamp } = require('../../lib/dates');

const FAMILY = 'teen_patti';

function seatRow(ctx, table, user, seat) {
  const now = stamp();
  return {
    id: String(seat + 1), table_id: String(table.id), user_id: user.id, seat_position: String(seat + 1),
    added_date: now, updated_date: now, isDeleted: '0', user_type: '0', name: user.name, mobile: user.mobile,
    profile_pic: user.profile_pic, wallet: ctx.money.toText(ctx.ledger.balance(user.id).wallet),
  };
}

module.exports = {
  name: 'tables',
  register(family) {
    const { ctx } = family;
    const opts = { session: 'user' };
    let tables = new Map();
    let nextId = 501;
    const open = (boot, isPrivate) => {
      const table = { id: nextId++, boot, isPrivate, users: [] };
      tables.set(String(table.id), table);
      return table;
    };
    const sit = (table, user) => {
      if (!table.users.includes(user)) table.users.push(user);
      ctx.seats.seat(user.id, FAMILY, { table_id: String(table.id), boot_value: String(table.boot / 100) });
    };
    // A whole number of rupees, in paise.
    const boot = (f) => {
      const value = Number(f.boot_value);
      return Number.isInteger(value) && value > 0 ? value * 100 : null;
    };
    const rows = (table) => table.users.map((u, i) => seatRow(ctx, table, u, i));

    family.post('api/game/get_private_table', (f, { user }) => {
      const refuse = (message, code = 400) => ({ message, table_id: 0, table_data: [], code });
      const mine = ctx.seats.get(user.id, FAMILY);
      if (mine) {
        // The player goes back to the table he already sits at.
        const table = tables.get(mine.table_id);
        return { message: 'You are Already On Table', table_id: Number(mine.table_id), table_data: table ? rows(table) : [], code: 406 };
      }
      const value = boot(f);
      if (!value) return refuse('Please enter a valid boot value');
      if (ctx.ledger.balance(user.id).wallet < value) return refuse('You cannot enter an amount greater than your wallet');
      const table = open(value, true);
      sit(table, user);
      return { message: 'Success', table_id: table.id, table_data: rows(table), code: 200 };
    }, opts);

    family.post('api/game/join_table', (f, { user }) => {
      const mine = ctx.seats.get(user.id, FAMILY);
      if (mine) return { message: 'You are Already On Table', code: 406 };
      const table = tables.get(String(f.table_id ?? '').trim());
      if (!table || !table.isPrivate) return { message: 'Invalid table code', code: 400 };
      if (ctx.ledger.balance(user.id).wallet < table.boot) return { message: 'Insufficient balance to join this table', code: 400 };
      if (table.users.length >= 5) return { message: 'This table is full', code: 400 };
      sit(table, user);
      return { message: 'Success', code: 200 };
    }, opts);

    family.post('api/game/get_customise_table', (f, { user }) => {
      const refuse = (message, code = 400) => ({ message, table_id: '', table_data: [], table_code: '', code });
      if (ctx.seats.get(user.id, FAMILY)) return refuse('You are Already On Table', 406);
      const value = boot(f);
      if (!value) return refuse('Please enter a valid boot value');
      if (ctx.ledger.balance(user.id).wallet < value) return refuse('Insufficient balance to join this table');
      const table = open(value, false);
      sit(table, user);
      return { message: 'Success', table_id: String(table.id), table_data: rows(table), table_code: '', code: 200 };
    }, opts);

    family.onReset(() => {
      tables = new Map();
      nextId = 501;
    });
  },
};
