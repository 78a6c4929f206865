'use strict';
// The teen patti tables of the server: public ones per boot value, filled up
// with two bots, and the private and custom ones that players open.
const { TeenPattiTable } = require('./game');
const { makeBots } = require('../../lib/bots');
const { AVATARS } = require('../shell/records');

const BOTS_PER_TABLE = 2;

class TeenPattiEngine {
  constructor(ctx, nsp) {
    Object.assign(this, { ctx, nsp });
    this.reset();
  }

  reset() {
    for (const t of this.tables?.values() ?? []) t.stopTurn();
    this.tables = new Map();
    this.sockets = new Map();
    this.ids = { table: 501, game: 9001, slide: 1, bot: 0 };
  }

  nextGameId() {
    return this.ids.game++;
  }

  nextSlideId() {
    return this.ids.slide++;
  }

  open(boot, isPrivate) {
    const table = new TeenPattiTable(this, { id: this.ids.table++, boot, isPrivate });
    this.tables.set(table.id, table);
    return table;
  }

  tableOf(userId) {
    const seat = this.ctx.seats.get(userId, 'teen_patti');
    const table = seat ? this.tables.get(seat.table_id) : null;
    return table?.seatOf(userId) ? table : null;
  }

  // A seated player keeps his seat whatever boot he asks for.
  seatPlayer(user, bootText) {
    const mine = this.tableOf(user.id);
    if (mine) return mine;
    const boot = this.ctx.money.parse(bootText);
    if (!boot) return 'Please choose a valid table';
    if (this.ctx.ledger.balance(user.id).wallet < boot) return 'Insufficient balance to join this table';
    let table = [...this.tables.values()].find((t) => !t.isPrivate && t.boot === boot && t.seats.includes(null));
    if (!table) {
      table = this.open(boot, false);
      const first = this.ids.bot % 18;
      for (const bot of makeBots(this.ctx.random, AVATARS).slice(first, first + BOTS_PER_TABLE)) {
        table.seat({ id: `b${this.ids.bot++}`, name: bot.name, profile_pic: bot.avatar }, { wallet: 10000000 });
      }
    }
    table.seat(user);
    return table;
  }

  tell(userId, event, text) {
    this.sockets.get(String(userId))?.emit(event, text);
  }

  // A bot sees its cards at its second turn, raises now and then, and asks
  // for a side show when it may.
  botMove(table, player) {
    if (table.game.status !== 1 || table.game.turn !== player.userId) return;
    const random = this.ctx.random;
    if (!player.seen && random.int(0, 2) === 0) player.seen = true;
    const live = table.live().length;
    if (player.seen && live >= 3 && !table.game.slide.some((i) => i.status === '0') && random.int(0, 1) === 0) {
      const { error, item, asked } = table.askSideShow(player);
      if (!error) {
        this.tell(asked.userId, 'slide-show', JSON.stringify({ message: 'Success', slide_show: [item], code: 200 }));
        if (asked.seat.bot) this.botAnswer(table, asked, item);
        table.trigger(table.game.id);
        return;
      }
    }
    if (live === 2 && random.int(0, 3) === 0) table.show(player);
    else if (table.chaal(player, random.int(0, 4) === 0)) table.pack(player);
    table.trigger(table.game.id);
  }

  botAnswer(table, asked, item) {
    this.ctx.clock.after(1500, () => {
      if (table.game.slide[0] !== item || item.status !== '0') return;
      table.answerSideShow(asked, item.id, true);
      table.trigger(table.game.id);
    });
  }
}

module.exports = { TeenPattiEngine };
