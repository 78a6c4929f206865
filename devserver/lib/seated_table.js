'use strict';
// What the teen patti and poker tables share: five seats, bots paid from their
// own purse, players from the ledger, the table's room and its "trigger". A
// table names its seat family and the stake the seat list shows, and packs a
// player who leaves mid-game. Its turn clock speaks on the table's own timer
// event.
const SEATS = 5;
const TURN_SECONDS = 30;
const IDLE_GRACE_MS = 2000;

class SeatedTable {
  constructor(engine, id, family, room, timerEvent) {
    Object.assign(this, { engine, ctx: engine.ctx, id: String(id), family, room, timerEvent });
    this.seats = Array(SEATS).fill(null);
    this.games = 0;
  }

  occupied() {
    return this.seats.filter(Boolean);
  }

  seatOf(userId) {
    return this.seats.find((s) => s && s.userId === String(userId)) ?? null;
  }

  seat(user, bot = null) {
    if (this.seatOf(user.id)) return true;
    const at = this.seats.indexOf(null);
    if (at < 0) return false;
    this.seats[at] = { userId: String(user.id), name: user.name, profile_pic: user.profile_pic ?? '', bot, seat: at };
    if (!bot) this.ctx.seats.seat(user.id, this.family, { table_id: this.id, boot_value: this.stakeText() });
    return true;
  }

  unseat(userId) {
    const seat = this.seatOf(userId);
    if (!seat) return;
    const player = this.playerOf(userId);
    if (player && this.game.status === 1 && !player.packed) this.pack(player);
    this.seats[seat.seat] = null;
    this.ctx.seats.leave(userId, this.family);
  }

  wallet(seat) {
    return seat.bot ? seat.bot.wallet : this.ctx.ledger.balance(seat.userId).wallet;
  }

  pay(seat, amount, reason) {
    if (seat.bot) {
      seat.bot.wallet += amount;
      return true;
    }
    return this.ctx.ledger.post(seat.userId, amount, reason) !== null;
  }

  // A player's money into the game: his first post carries the game's play
  // mark, and what he puts in adds up for his history row.
  putIn(player, amount, reason, round = this.game.id) {
    const play = player.seat.bot || player.mark || amount <= 0 ? null : { game: this.family, round, bet: '', table: this.tableType() };
    if (player.seat.bot || !play) {
      if (!this.pay(player.seat, -amount, reason)) return false;
    } else {
      if (this.ctx.ledger.post(player.userId, -amount, reason, null, play) === null) return false;
      player.mark = this.ctx.ledger.entries.length;
    }
    player.invest = (player.invest ?? 0) + amount;
    return true;
  }

  tableType() {
    return this.isPrivate ? 'private' : 'public';
  }

  // The game's end: the winner is paid, and each player's mark gets his payout.
  payOut(winner, amount, reason) {
    this.pay(winner.seat, amount, reason);
    for (const p of this.game.players) if (p.mark) this.ctx.ledger.settle(p.mark, p === winner ? amount : 0, p.invest);
  }

  emit(event, text) {
    this.engine.nsp.to(this.room).emit(event, text);
  }

  trigger(text = 'call_status') {
    this.emit('trigger', String(text));
  }

  playerOf(userId) {
    return this.game.players.find((p) => p.userId === String(userId)) ?? null;
  }

  live() {
    return this.game.players.filter((p) => !p.packed);
  }

  // Counts the turn down from 30 with one timer event a second; an idle
  // player packs two seconds after zero. Bots move a moment into their turn.
  turnTo(player) {
    this.stopTurn();
    this.game.turn = player.userId;
    let left = TURN_SECONDS;
    const tick = () => {
      this.emit(this.timerEvent, String(left));
      if (left === 0) {
        this.timer = this.ctx.clock.after(IDLE_GRACE_MS, () => this.idle(player));
        return;
      }
      left -= 1;
      this.timer = this.ctx.clock.after(1000, tick);
    };
    tick();
    if (player.seat.bot) this.botTimer = this.ctx.clock.after(1500, () => this.engine.botMove(this, player));
  }

  stopTurn() {
    this.ctx.clock.cancel(this.timer);
    this.ctx.clock.cancel(this.botTimer);
  }

  idle(player) {
    if (this.game.status !== 1 || this.game.turn !== player.userId) return;
    this.pack(player, '1');
    this.trigger(this.game.id);
  }
}

module.exports = { SeatedTable, SEATS };
