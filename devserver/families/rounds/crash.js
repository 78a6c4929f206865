'use strict';
// The crash game's rounds: a countdown of "aviator_timer" ticks from 10 down
// to 1, then a take-off ("Game" with the crash multiplier `time` and the
// flight seconds `sec`, followed by "next_game_id" for the round that bets
// now go to), and "Blast" once the flight's seconds have run out. Bets wait
// for the round after the one flying; a cash-out is paid at the multiplier
// sent, when the flight has reached it.
const { stamp } = require('../../lib/dates');
const { makeBots } = require('../../lib/bots');
const { AVATARS } = require('../shell/records');

const WAIT_SECONDS = 10;
const KEPT_CRASHES = 30;
const BOTS = 6;
const STAKES = [50, 100, 200, 500, 1000];

// The multiplier a flight shows e seconds after take-off.
function multiplierAt(time, sec, e) {
  return 1 + (time - 1) * Math.min(1, e / sec);
}

class CrashEngine {
  constructor(ctx, random, nsp) {
    Object.assign(this, { ctx, random, nsp });
    this.timer = null;
  }

  reset(seed) {
    this.ctx.clock.cancel(this.timer);
    this.random.reseed(seed);
    Object.assign(this, { phase: 'waiting', flying: null, forced: null, nextBetId: 1, nextId: 7001, crashes: [], settled: [] });
    this.bots = makeBots(this.random, AVATARS, BOTS);
    for (let i = 0; i < 10; i++) this.crashes.unshift({ id: String(this.nextId++), time: this.draw().time });
    this.upcoming = this.newRound();
    this.countdown(WAIT_SECONDS);
  }

  newRound() {
    return { id: String(this.nextId++), bets: [] };
  }

  // A crash point with a long tail, and a flight long enough to cash out in.
  draw() {
    const time = Math.min(10, Math.max(1, Math.floor(99 / (1 - this.random.next() * 0.95)) / 100));
    return { time, sec: Math.min(20, Math.round((4 + (time - 1) * 2.5) * 10) / 10) };
  }

  countdown(seconds) {
    this.phase = 'waiting';
    this.left = seconds;
    const tick = () => {
      this.nsp.emit('aviator_timer', String(this.left));
      this.left -= 1;
      this.timer = this.ctx.clock.after(1000, this.left >= 1 ? tick : () => this.takeOff());
    };
    tick();
  }

  takeOff() {
    this.ctx.clock.cancel(this.timer);
    const { time, sec } = this.forced ?? this.draw();
    this.forced = null;
    const round = this.upcoming;
    Object.assign(round, { time, sec, started: Date.now() });
    this.flying = round;
    this.phase = 'flying';
    this.botBets(round);
    this.upcoming = this.newRound();
    this.nsp.emit('Game', { time, game_id: Number(round.id), sec });
    this.nsp.emit('next_game_id', this.upcoming.id);
    this.timer = this.ctx.clock.after(sec * 1000, () => this.crash());
  }

  crash() {
    const round = this.flying;
    this.phase = 'crashed';
    for (const bet of round.bets) if (!bet.settled) Object.assign(bet, { settled: true, win: 0 });
    this.crashes = [{ id: round.id, time: round.time }, ...this.crashes].slice(0, KEPT_CRASHES);
    this.settled = round.bets;
    this.nsp.emit('Blast', round.time.toFixed(2));
    this.countdown(WAIT_SECONDS);
  }

  // Game seconds since the take-off of the round flying.
  elapsed() {
    return (Date.now() - this.flying.started) / this.ctx.clock.wall(1000);
  }

  botBets(round) {
    for (const bot of this.bots) {
      const amount = this.random.pick(STAKES) * 100;
      const out = 1 + this.random.int(0, 300) / 100;
      const win = out < round.time ? Math.round(amount * out) : 0;
      round.bets.push({ id: 0, user_id: `bot${bot.id}`, name: bot.name, avatar: bot.avatar, amount, win, settled: true, added_date: stamp() });
    }
  }

  // Test rigging: the next take-off's outcome, and a take-off now.
  force({ time, sec }) {
    if (!(Number(time) >= 1) || !(Number(sec) > 0)) throw new Error('time must be at least 1 and sec positive');
    this.forced = { time: Number(time), sec: Number(sec) };
  }

  jump(to) {
    if (to !== 'takeoff') throw new Error('to must be "takeoff"');
    if (this.phase === 'flying') throw new Error('a flight is on');
    this.takeOff();
  }
}

module.exports = { CrashEngine, multiplierAt, WAIT_SECONDS };
