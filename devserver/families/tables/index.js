'use strict';
// Teen patti tables on "/teenpatti" with their status call, the private tables
// a player creates with a boot value or joins by their number, and the tables
// made to a chosen boot value.
const { TeenPattiEngine } = require('./engine');
const { bind } = require('./events');
const { statusReply, seatRow } = require('./status');

module.exports = {
  name: 'tables',
  register(family) {
    const { ctx } = family;
    const opts = { session: 'user' };
    let engine = null;
    const nsp = family.namespace('/teenpatti', (socket) => bind(engine, socket));
    engine = new TeenPattiEngine(ctx, nsp);
    // A whole number of rupees, in paise.
    const boot = (f) => {
      const value = Number(f.boot_value);
      return Number.isInteger(value) && value > 0 ? value * 100 : null;
    };
    const rows = (table) => table.occupied().map((s) => seatRow(table, s, s.seat));

    family.post('api/game/status', (f, { user }) => {
      const table = engine.tableOf(user.id);
      if (!table || (f.table_id && f.table_id !== table.id)) return { message: 'You are not at this table', table_users: [], code: 403 };
      return statusReply(table, user.id);
    }, opts);

    family.post('api/game/get_private_table', (f, { user }) => {
      const refuse = (message, code = 400) => ({ message, table_id: 0, table_data: [], code });
      const mine = engine.tableOf(user.id);
      // The player goes back to the table he already sits at.
      if (mine) return { message: 'You are Already On Table', table_id: Number(mine.id), table_data: rows(mine), code: 406 };
      const value = boot(f);
      if (!value) return refuse('Please enter a valid boot value');
      if (ctx.ledger.balance(user.id).wallet < value) return refuse('You cannot enter an amount greater than your wallet');
      const table = engine.open(value, true);
      table.seat(user);
      return { message: 'Success', table_id: Number(table.id), table_data: rows(table), code: 200 };
    }, opts);

    family.post('api/game/join_table', (f, { user }) => {
      if (engine.tableOf(user.id)) return { message: 'You are Already On Table', code: 406 };
      const table = engine.tables.get(String(f.table_id ?? '').trim());
      if (!table || !table.isPrivate) return { message: 'Invalid table code', code: 400 };
      if (ctx.ledger.balance(user.id).wallet < table.boot) return { message: 'Insufficient balance to join this table', code: 400 };
      if (!table.seat(user)) return { message: 'This table is full', code: 400 };
      table.trigger();
      return { message: 'Success', code: 200 };
    }, opts);

    family.post('api/game/get_customise_table', (f, { user }) => {
      const refuse = (message, code = 400) => ({ message, table_id: '', table_data: [], table_code: '', code });
      if (engine.tableOf(user.id)) return refuse('You are Already On Table', 406);
      const value = boot(f);
      if (!value) return refuse('Please enter a valid boot value');
      if (ctx.ledger.balance(user.id).wallet < value) return refuse('Insufficient balance to join this table');
      const table = engine.open(value, false);
      table.seat(user);
      return { message: 'Success', table_id: table.id, table_data: rows(table), table_code: '', code: 200 };
    }, opts);

    // Rigging: the two bots at a player's table hold a side show, accepted at
    // once, and every player at the table is told its hands, as an operator
    // may tell them; the players' clients decide who sees them.
    family.control('teenpatti-side-show', ({ user_id }) => {
      const table = engine.tableOf(String(user_id));
      if (!table || table.game.status !== 1) throw new Error('no game runs at the player\'s table');
      const bots = table.live().filter((p) => p.seat.bot);
      if (bots.length < 2) throw new Error('two bots must still play');
      const [asked, asker] = bots;
      const item = { id: String(engine.nextSlideId()), user_id: asker.userId, prev_id: asked.userId,
        game_id: table.game.id, status: '0', name: asker.seat.name };
      table.game.slide = [item];
      const error = table.answerSideShow(asked, item.id, true);
      if (error) throw new Error(error);
      table.game.sideCards.toAll = true;
      table.trigger(table.game.id);
      return { ok: true, from: asker.userId, to: asked.userId, slide_id: item.id };
    });

    family.onReset(() => engine.reset());
  },
};
