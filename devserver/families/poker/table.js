'use strict';
// One poker table: five seats and a hold'em game of four betting rounds
// (two hole cards, then three, one and one middle cards). Every change sends
// the table "trigger"; players fetch the status.
const { createRandom } = require('../../lib/random');
const { SeatedTable, SEATS } = require('../../lib/seated_table');
const rank = require('./rank');

const DEALT = [0, 3, 4, 5]; // middle cards out in each round

class PokerTable extends SeatedTable {
  constructor(engine, { id, blind }) {
    super(engine, id, 'poker', `poker:${id}`, 'poker_timer');
    this.blind = blind;
    this.game = { id: '', status: 0, players: [], log: [], middle: [], pot: 0, level: 0, round: 0, turn: '', winner: '' };
  }

  stakeText() {
    return this.ctx.money.toText(this.blind);
  }

  // A new game when none runs and two can pay the blind; null otherwise.
  // The deal follows the server's seed, the table and its game count.
  start() {
    if (this.game.status === 1) return this.game;
    const able = this.occupied().filter((s) => this.wallet(s) >= this.blind);
    if (able.length < 2) return null;
    this.games += 1;
    const random = createRandom((Number(this.ctx.config.seed) * 7919 + Number(this.id) * 37 + this.games) >>> 0);
    const deck = rank.shuffled(random);
    const players = able.map((s, i) => ({ userId: s.userId, seat: s, cards: deck.slice(i * 2, i * 2 + 2), packed: false,
      total: 0, bet: 0, acted: false }));
    this.game = { id: String(this.engine.nextGameId()), status: 1, players, log: [], middle: [], pot: 0, level: this.blind,
      round: 0, turn: '', winner: '', board: deck.slice(players.length * 2, players.length * 2 + 5) };
    for (const p of players) this.put(p, this.blind, 'boot', '0');
    this.turnTo(players[0]);
    return this.game;
  }

  put(player, amount, action, type) {
    this.putIn(player, amount, `poker ${action}`);
    player.total += amount;
    player.bet += amount;
    this.game.pot += amount;
    this.game.log.unshift({ id: String(this.game.log.length + 1), game_id: this.game.id, user_id: player.userId, action,
      chaal_type: type, round: String(this.game.round), seen: '1', amount: this.ctx.money.toText(amount),
      left_amount: this.ctx.money.toText(this.wallet(player.seat)), points: '0', timeout: '0', name: player.seat.name, role: '' });
  }

  next(after) {
    const all = this.game.players;
    const at = all.indexOf(after);
    for (let i = 1; i <= all.length; i += 1) {
      const p = all[(at + i) % all.length];
      if (!p.packed) return p;
    }
    return null;
  }

  toCall(player) {
    return Math.max(0, this.game.level - player.bet);
  }

  // chaal_type 1 check, 2 call, 3 raise by `amount` rupees over the call.
  chaal(player, type, amountText) {
    const need = this.toCall(player);
    if (type === '1') {
      if (need > 0) return 'You cannot check now';
      this.put(player, 0, 'check', '1');
    } else if (type === '2') {
      if (this.wallet(player.seat) < need) return 'Insufficient balance';
      this.put(player, need, 'call', '2');
    } else if (type === '3') {
      // Slider amounts come with any number of decimals: to the paisa.
      const raise = Math.round(Number(amountText) * 100);
      if (!Number.isFinite(raise) || raise <= 0) return 'Please enter a valid amount';
      if (this.wallet(player.seat) < need + raise) return 'Insufficient balance';
      this.put(player, need + raise, 'raise', '3');
      this.game.level = player.bet;
      for (const p of this.live()) p.acted = false;
    } else {
      return 'Unknown move';
    }
    player.acted = true;
    this.advance(player);
    return null;
  }

  pack(player, timeout = '0') {
    player.packed = true;
    this.put(player, 0, 'pack', '0');
    this.game.log[0].timeout = timeout;
    const live = this.live();
    if (live.length === 1) this.finish(live[0]);
    else if (this.game.turn === player.userId) this.advance(player);
  }

  // The round ends when every live player has acted at the same bet; the
  // next deals middle cards, and after the last comes the showdown.
  advance(after) {
    const live = this.live();
    if (!live.every((p) => p.acted && p.bet === this.game.level)) return this.turnTo(this.next(after));
    if (this.game.round === 3) return this.finish(this.showdown(live));
    this.game.round += 1;
    const pot = this.ctx.money.toText(this.game.pot);
    const out = this.game.board.slice(this.game.middle.length, DEALT[this.game.round]);
    for (const card of out) this.game.middle.unshift({ card, round: String(this.game.round), pot_amount: pot, added_date: '' });
    this.game.level = 0;
    for (const p of live) Object.assign(p, { bet: 0, acted: false });
    return this.turnTo(live[0]);
  }

  showdown(live) {
    const scored = live.map((p) => ({ p, score: rank.best([...p.cards, ...this.game.board]) }));
    scored.sort((a, b) => rank.compareScores(b.score, a.score));
    return scored[0].p;
  }

  finish(winner) {
    this.stopTurn();
    Object.assign(this.game, { status: 2, winner: winner.userId, turn: '', shown: this.live().length > 1 });
    this.payOut(winner, this.game.pot, 'poker win');
    this.emit('poker_timer', '0');
  }
}

module.exports = { PokerTable, SEATS };
