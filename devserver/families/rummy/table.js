'use strict';
// One rummy table: its seats (players and bots), its countdown clock, the
// game on it, and the Socket.IO room its players' connections are in.
const { stamp } = require('../../lib/dates');
const { AVATARS } = require('../shell/records');
const { BOT_NAMES } = require('../../lib/bots');

const START_SECONDS = 15;
const BOT_ID_BASE = 9001;

class RummyTable {
  constructor(rummy, { id, boot, players, isPrivate }) {
    Object.assign(this, { rummy, ctx: rummy.ctx, variant: rummy.variant, id, boot, players, isPrivate });
    this.room = `table:${id}`;
    this.seats = Array(players).fill(null);
    this.added = stamp();
    this.countdown = null;
    this.moveTimer = null;
    this.gamesPlayed = 0;
    this.marks = new Map(); // user id -> ledger entry of his marked stake
    this.game = rummy.newGame(this);
  }

  occupied() {
    return this.seats.filter(Boolean);
  }

  humans() {
    return this.occupied().filter((s) => !s.bot);
  }

  seatOf(userId) {
    return this.seats.find((s) => s && s.userId === String(userId)) ?? null;
  }

  // Seats a player (or, with `bot`, a bot) in the first free seat; null when full.
  seat(user, bot = null) {
    const at = this.seats.indexOf(null);
    if (at < 0) return null;
    const seat = { userId: String(user.id), name: user.name, mobile: user.mobile ?? '', picture: user.profile_pic, bot, position: at + 1, added: stamp() };
    this.seats[at] = seat;
    if (!bot) {
      this.ctx.seats.seat(seat.userId, this.variant.seatFamily, {
        table_id: this.id, boot_value: this.bootText(), no_of_players: String(this.players), seat_position: String(seat.position),
      });
    }
    this.rummy.seatsChanged(this);
    return seat;
  }

  fillWithBots() {
    while (this.seats.includes(null)) {
      const n = this.rummy.nextBot++;
      const name = BOT_NAMES[(n - BOT_ID_BASE) % BOT_NAMES.length];
      const bot = { wallet: this.rummy.random.int(500, 25000) * 100, script: [] };
      this.seat({ id: String(n), name, profile_pic: AVATARS[n % AVATARS.length] }, bot);
    }
  }

  unseat(userId) {
    const at = this.seats.findIndex((s) => s && s.userId === String(userId));
    if (at < 0) return;
    this.seats[at] = null;
    this.ctx.seats.leave(userId, this.variant.seatFamily);
    this.rummy.left(this, String(userId));
  }

  bootText() {
    return this.ctx.money.toText(this.boot).replace(/\.00$/, '');
  }

  wallet(seat) {
    return seat.bot ? seat.bot.wallet : this.ctx.ledger.balance(seat.userId).wallet;
  }

  emit(event, text) {
    this.rummy.nsp.to(this.room).emit(event, text);
  }

  trigger(text = 'call_status') {
    this.emit('trigger', String(text));
  }

  // Counts `seconds` down with one "rummy_timer" a second, "0" included, then runs `done`.
  count(seconds, done) {
    this.stopCount();
    const step = (left) => {
      this.emit('rummy_timer', String(left));
      this.countdown = { left, done, timer: left > 0 ? this.ctx.clock.after(1000, () => step(left - 1)) : null };
      if (left === 0) {
        this.countdown = null;
        done();
      }
    };
    step(seconds);
  }

  stopCount() {
    if (this.countdown) this.ctx.clock.cancel(this.countdown.timer);
    this.countdown = null;
  }

  secondsLeft() {
    return this.countdown?.left ?? 0;
  }

  later(ms, fn) {
    this.ctx.clock.cancel(this.moveTimer);
    this.moveTimer = this.ctx.clock.after(ms, () => {
      this.moveTimer = null;
      fn();
    });
  }

  // The waiting game starts counting down once two players sit at the table.
  maybeStart() {
    if (this.game.status !== 0 || this.countdown || this.occupied().length < 2) return;
    if (this.variant.holdsStart?.(this)) return;
    this.count(START_SECONDS, () => this.rummy.deal(this));
  }

  close() {
    this.stopCount();
    this.ctx.clock.cancel(this.moveTimer);
    for (const seat of this.humans()) this.ctx.seats.leave(seat.userId, this.variant.seatFamily);
  }
}

module.exports = { RummyTable, START_SECONDS, BOT_ID_BASE };
