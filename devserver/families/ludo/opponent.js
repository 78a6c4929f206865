'use strict';
// A scripted opponent: a relay player of its own that sits at a table and
// plays by the rules, rolling, moving, passing and finishing through the same
// events another device would raise.
const { Member } = require('./relay');
const { Board, MODES } = require('./board');

const PAUSE_MS = 900; // between its own actions, so a person can follow them
const text = (...fields) => ({ type: 'text', value: fields.join(';') });

class Opponent {
  constructor(ctx, relay, account, nickname) {
    this.ctx = ctx;
    this.relay = relay;
    this.timers = new Set();
    // Like a device, it hears the relay after the call that caused it has returned.
    const socket = { emit: (event, payload) => setImmediate(() => this.heard(event, payload)), disconnect: () => {} };
    this.member = new Member(socket, account, { username: nickname });
    this.board = null;
    this.ready = new Set();
  }

  sit(name) {
    const room = this.relay.rooms.get(name);
    const m = String(room?.props.m ?? '');
    this.mode = m.startsWith('Quick') ? 'Quick' : m.startsWith('Master') ? 'Master' : 'Classic';
    if (!MODES[this.mode]) throw new Error(`the opponent does not play ${this.mode}`);
    this.relay.join(this.member, name, 'join_failed');
    if (!this.member.room) throw new Error(`cannot join room ${name}`);
  }

  raise(code, content) {
    if (this.member.room) this.relay.raise(this.member, { code, content });
  }

  later(fn, ms = PAUSE_MS) {
    const t = this.ctx.clock.after(ms, () => {
      this.timers.delete(t);
      fn();
    });
    this.timers.add(t);
  }

  stop() {
    for (const t of this.timers) this.ctx.clock.cancel(t);
    this.timers.clear();
    if (this.member.room) this.relay.leave(this.member, false);
  }

  heard(event, payload) {
    if (event === 'event') this.onEvent(payload);
    else if (event === 'player_left' && this.board) this.left(payload.actor);
  }

  seatOf(actor) {
    return this.seats.findIndex((s) => s.actor === actor);
  }

  // The seat list every device builds: by nickname in code units, ties by actor.
  start() {
    const room = this.member.room;
    this.seats = room.players.map((p) => ({ actor: p.actor, nickname: p.member.nickname, state: 'playing' }))
      .sort((a, b) => (a.nickname < b.nickname ? -1 : a.nickname > b.nickname ? 1 : a.actor - b.actor));
    this.me = this.seatOf(this.member.player.actor);
    this.board = new Board(this.seats.length, this.mode);
    this.rolled = this.seats.map(() => 0);
    this.current = 0;
    this.sixes = 0;
    this.raise(179, { type: 'int', value: 0 });
    this.maybePlay();
  }

  onEvent({ code, content, sender }) {
    if ((code === 171 || code === 174) && !this.board) return this.start();
    if (!this.board) return;
    const seat = this.seatOf(sender);
    if (seat < 0) return;
    const fields = content.type === 'text' ? content.value.split(';').map(Number) : [];
    if (code === 179) {
      this.ready.add(sender);
      this.maybePlay();
    } else if (code === 50 && fields.length === 2 && fields[1] === seat && seat === this.current) {
      this.rolled[seat] = fields[0];
    } else if (code === 51 && fields.length === 3 && fields[1] === seat && seat === this.current) {
      const steps = fields[2];
      if (steps === this.rolled[seat] && this.board.canMove(seat, fields[0], steps)) this.board.move(seat, fields[0], steps);
      this.rolled[seat] = 0;
    } else if (code === 172 && content.value === seat && seat === this.current && this.seats[seat].state !== 'left') {
      this.pass(seat);
    } else if (code === 178 && this.seats[seat].state === 'playing') {
      this.finished(seat);
    }
  }

  active() {
    return this.seats.filter((s) => s.state === 'playing').length;
  }

  maybePlay() {
    const others = this.seats.filter((s, i) => i !== this.me && s.state !== 'left').length;
    if (this.ready.size < others || this.current !== this.me || this.seats[this.me].state !== 'playing') return;
    this.later(() => this.roll());
  }

  // The next active seat after `from` takes the turn.
  pass(from) {
    if (this.active() < 2) return;
    let next = from;
    do next = (next + 1) % this.seats.length; while (this.seats[next].state !== 'playing');
    this.current = next;
    this.sixes = 0;
    this.maybePlay();
  }

  endTurn() {
    if (this.active() >= 2) this.raise(172, { type: 'int', value: this.me });
    this.pass(this.me);
  }

  roll() {
    if (!this.member.room || this.current !== this.me) return;
    const value = this.ctx.random.int(1, 6);
    this.raise(50, text(value, this.me));
    this.sixes = value === 6 ? this.sixes + 1 : 0;
    const legal = this.board.legal(this.me, value);
    if (this.sixes === 3 || !legal.length) return this.later(() => this.endTurn());
    return this.later(() => this.move(this.pickPawn(legal, value), value));
  }

  // Home first, then a pawn leaving base, then the one furthest along.
  pickPawn(legal, steps) {
    const pawns = this.board.seats[this.me].pawns;
    const score = (p) => (pawns[p] + steps === 56 ? 1000 : pawns[p] < 0 ? 300 : pawns[p]);
    return legal.reduce((best, p) => (score(p) > score(best) ? p : best));
  }

  move(pawn, steps) {
    if (!this.member.room) return;
    this.raise(51, text(pawn, this.me, steps));
    const { again, finished } = this.board.move(this.me, pawn, steps);
    if (finished) return this.later(() => this.finished(this.me));
    return this.later(() => (again || this.sixes > 0 ? this.roll() : this.endTurn()));
  }

  finished(seat) {
    this.seats[seat].state = 'finished';
    if (seat === this.me) {
      this.raise(178, text(this.member.nickname));
      this.endTurn();
    } else if (this.active() === 1 && this.seats[this.me].state === 'playing') {
      this.finished(this.me); // the last one playing takes the next place
    }
    if (!this.active()) this.later(() => this.stop(), 3 * PAUSE_MS);
  }

  left(actor) {
    const seat = this.seatOf(actor);
    if (seat < 0 || this.seats[seat].state === 'left') return;
    const wasPlaying = this.seats[seat].state === 'playing';
    this.seats[seat].state = 'left';
    this.ready.delete(actor);
    if (wasPlaying) this.board.toBase(seat);
    if (this.active() === 1 && this.seats[this.me].state === 'playing') return this.finished(this.me);
    if (seat === this.current && wasPlaying) this.pass(seat);
    return this.maybePlay();
  }
}

module.exports = { Opponent };
