'use strict';
// One game's timed rounds: 15 s of betting (a row may set its own
// bettingSeconds and resultSeconds), counted down by a timer event and a
// status event every second, 15 down to 1 and never 0; on the second that
// shows "1" the round is decided, and its one decided status follows at once;
// then a quiet result pause (a row with statusWhileDecided repeats the decided
// status every second of it, without timer events), and the next round.
const { stamp } = require('../../lib/dates');
const { makeBots } = require('../../lib/bots');
const { AVATARS } = require('../shell/records');
const { Dealer } = require('./dealer');
const { settle } = require('./bets');
const { statusPayload, historyRow } = require('./payload');

const BETTING_SECONDS = 15;
const RESULT_SECONDS = 12;
const HISTORY = 20;
const KEPT_RESULTS = 100;
const DEFAULT_BOTS = 6;
const CHIPS = [10, 50, 100, 500, 1000];

class RoundEngine {
  constructor(row, ctx, random, nsp) {
    Object.assign(this, { row, ctx, random, nsp });
    this.dealer = new Dealer(row, random);
    this.timer = null;
  }

  reset(seed) {
    this.ctx.clock.cancel(this.timer);
    this.ctx.clock.cancel(this.echo);
    this.forcedReply = null;
    this.random.reseed(seed);
    this.dealer.forced = null;
    Object.assign(this, { round: null, phase: 'result', nextBetId: 1, nextCardId: 1, results: new Map(), botCount: DEFAULT_BOTS });
    this.nextId = this.row.firstId ?? 1001;
    this.history = [];
    for (let i = 0; i < HISTORY; i++) {
      const id = String(this.nextId - HISTORY + i);
      const { cards, values } = this.dealer.deal(this.dealer.open());
      const crowd = Object.fromEntries(this.row.sides.map((s) => [s, this.random.int(0, 400) * 50]));
      this.history.unshift(historyRow(this.row, { id, cards, values, added_date: stamp(), crowd, bets: [] }));
    }
    this.openRound();
  }

  secondsLeft() {
    return this.phase === 'betting' ? this.round.secondsLeft : 0;
  }

  setBots(count) {
    this.botCount = count;
    this.bots = makeBots(this.random, AVATARS, count);
  }

  openRound() {
    this.ctx.clock.cancel(this.echo);
    const now = Date.now();
    const seconds = this.row.bettingSeconds ?? BETTING_SECONDS;
    this.round = {
      id: String(this.nextId++), secondsLeft: seconds, values: this.dealer.open(), cards: [], bets: [],
      crowd: Object.fromEntries(this.row.sides.map((s) => [s, 0])), online: this.random.int(40, 400),
      added_date: stamp(new Date(now)), end_datetime: stamp(new Date(now + this.ctx.clock.wall(seconds * 1000))),
    };
    this.phase = 'betting';
    this.setBots(this.botCount);
    this.push();
    this.later(() => this.tick());
  }

  tick() {
    const { round } = this;
    round.secondsLeft -= 1;
    this.grow();
    this.push();
    if (round.secondsLeft <= 1) return this.decide();
    this.later(() => this.tick());
  }

  decide() {
    const { round } = this;
    this.ctx.clock.cancel(this.timer);
    if (round.secondsLeft > 1) {
      // Decided early (a test's jump): the last second is still shown first.
      round.secondsLeft = 1;
      this.push();
    }
    Object.assign(round, this.dealer.deal(round.values));
    round.cardId = this.nextCardId;
    this.nextCardId += round.cards.length;
    this.phase = 'result';
    const byUser = settle(this, round);
    this.results.set(round.id, byUser);
    if (this.results.size > KEPT_RESULTS) this.results.delete(this.results.keys().next().value);
    this.bigWinner = this.pickBigWinner(round, byUser);
    this.history = [historyRow(this.row, round), ...this.history].slice(0, HISTORY);
    this.nsp.emit(this.row.statusEvent, JSON.stringify(statusPayload(this)));
    if (this.row.statusWhileDecided) this.repeatDecided();
    this.timer = this.ctx.clock.after((this.row.resultSeconds ?? RESULT_SECONDS) * 1000, () => this.openRound());
  }

  repeatDecided() {
    this.echo = this.ctx.clock.after(1000, () => {
      if (this.phase !== 'result') return;
      this.nsp.emit(this.row.statusEvent, JSON.stringify(statusPayload(this)));
      this.repeatDecided();
    });
  }

  // Control jumps: "last" leaves two seconds of betting, "decided" decides now,
  // "next" decides an open round and opens the next one at once.
  jump(to) {
    if (to === 'next') {
      if (this.phase === 'betting') this.decide();
      this.ctx.clock.cancel(this.timer);
      return this.openRound();
    }
    if (this.phase !== 'betting') throw new Error(`the ${this.row.key} round is already decided`);
    if (to === 'decided') return this.decide();
    if (to !== 'last') throw new Error('to must be "last", "decided" or "next"');
    this.round.secondsLeft = 3;
    this.ctx.clock.cancel(this.timer);
    return this.tick();
  }

  // The other players' stakes, for show.
  grow() {
    for (const side of this.row.sides) {
      const weight = this.row.crowd?.[side] ?? 1;
      this.round.crowd[side] += Math.round(this.random.int(0, 40) * weight) * 50;
    }
  }

  pickBigWinner(round, byUser) {
    const best = [...byUser].filter(([, r]) => r.win > 0).sort((a, b) => b[1].win - a[1].win)[0];
    const account = best && this.ctx.accounts.byId(best[0]);
    const text = this.ctx.money.toText;
    if (account) return { amount: text(best[1].bet), winning_amount: text(best[1].win), name: account.name, profile_pic: account.profile_pic };
    const bot = this.random.pick(this.bots) ?? { name: 'Guest', avatar: AVATARS[0] };
    const amount = this.random.pick(CHIPS) * 100;
    const win = Math.round(amount * this.row.payout(round.values.winning, round.values));
    return { amount: text(amount), winning_amount: text(win), name: bot.name, profile_pic: bot.avatar };
  }

  push() {
    this.nsp.emit(this.row.timerEvent, String(this.round.secondsLeft));
    this.nsp.emit(this.row.statusEvent, JSON.stringify(statusPayload(this)));
  }

  // A newcomer sees the table as it stands.
  greet(socket) {
    if (this.row.greetTick && this.phase === 'betting') socket.emit(this.row.timerEvent, String(this.round.secondsLeft));
    socket.emit(this.row.statusEvent, JSON.stringify(statusPayload(this)));
  }

  later(fn) {
    this.timer = this.ctx.clock.after(1000, fn);
  }
}

module.exports = { RoundEngine, BETTING_SECONDS, RESULT_SECONDS };
