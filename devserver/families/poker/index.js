'use strict';
// Poker tables on "/poker": one per room blind, filled up with two bots, a
// game started by any seated player's "start-game", and the status call.
const { PokerTable } = require('./table');
const { bind } = require('./events');
const { statusReply } = require('./status');
const { makeBots } = require('../../lib/bots');
const { AVATARS } = require('../shell/records');

const BOTS_PER_TABLE = 2;

class PokerEngine {
  constructor(ctx) {
    this.ctx = ctx;
    this.reset();
  }

  reset() {
    for (const t of this.tables?.values() ?? []) t.stopTurn();
    this.tables = new Map();
    this.ids = { table: 701, game: 30001, bot: 0 };
  }

  nextGameId() {
    return this.ids.game++;
  }

  tableOf(userId) {
    const seat = this.ctx.seats.get(userId, 'poker');
    const table = seat ? this.tables.get(seat.table_id) : null;
    return table?.seatOf(userId) ? table : null;
  }

  // A seated player keeps his seat whatever blind he asks for.
  seatPlayer(user, blindText) {
    const mine = this.tableOf(user.id);
    if (mine) return mine;
    const blind = this.ctx.money.parse(blindText);
    if (!blind) return 'Please choose a valid table';
    if (this.ctx.ledger.balance(user.id).wallet < blind) return 'Insufficient balance to join this table';
    let table = [...this.tables.values()].find((t) => t.blind === blind && t.seats.includes(null));
    if (!table) {
      table = new PokerTable(this, { id: this.ids.table++, blind });
      this.tables.set(table.id, table);
      const first = this.ids.bot % 18;
      for (const bot of makeBots(this.ctx.random, AVATARS).slice(first, first + BOTS_PER_TABLE)) {
        table.seat({ id: `p${this.ids.bot++}`, name: bot.name, profile_pic: bot.avatar }, { wallet: 10000000 });
      }
    }
    table.seat(user);
    return table;
  }

  // A bot checks when it may, else calls, and now and then raises a blind.
  botMove(table, player) {
    if (table.game.status !== 1 || table.game.turn !== player.userId) return;
    const raise = this.ctx.random.int(0, 5) === 0 && table.game.round < 3;
    let error = raise ? table.chaal(player, '3', this.ctx.money.toText(table.blind)) : 'no raise';
    if (error) error = table.chaal(player, table.toCall(player) === 0 ? '1' : '2', '0');
    if (error) table.pack(player);
    table.trigger(table.game.id);
  }
}

module.exports = {
  name: 'poker',
  register(family) {
    const { ctx } = family;
    const engine = new PokerEngine(ctx);
    engine.nsp = family.namespace('/poker', (socket) => bind(engine, socket));
    family.post('api/poker/status', (f, { user }) => {
      const table = engine.tableOf(user.id);
      if (!table || (f.poker_table_id && f.poker_table_id !== table.id)) {
        return { message: 'You are not at this table', table_users: [], code: 403 };
      }
      return statusReply(table, user.id);
    }, { session: 'user' });
    family.onReset(() => engine.reset());
  },
};
