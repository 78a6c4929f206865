'use strict';
// One teen patti table: five seats, a game with its pot, stake, turn and side
// shows. Every change sends the table "trigger"; players fetch the status.
const { createRandom } = require('../../lib/random');
const { SeatedTable, SEATS } = require('../../lib/seated_table');
const hands = require('./hands');


class TeenPattiTable extends SeatedTable {
  constructor(engine, { id, boot, isPrivate }) {
    super(engine, id, 'teen_patti', `teenpatti:${id}`, 'timer');
    Object.assign(this, { boot, isPrivate });
    this.game = { id: '', status: 0, players: [], log: [], slide: [], pot: 0, stake: boot, turn: '', winner: '' };
  }

  get potLimit() {
    return this.boot * (this.isPrivate ? 256 : 1024);
  }

  stakeText() {
    return String(this.boot / 100);
  }

  // A new game when none runs and two can pay the boot; null otherwise.
  start() {
    if (this.game.status === 1) return this.game;
    const able = this.occupied().filter((s) => this.wallet(s) >= this.boot);
    if (able.length < 2) return null;
    this.games += 1;
    const random = createRandom((Number(this.ctx.config.seed) * 7919 + Number(this.id) * 31 + this.games) >>> 0);
    const cards = hands.shuffled(random);
    const players = able.map((s, i) => ({ userId: s.userId, seat: s, cards: cards.slice(i * 3, i * 3 + 3), packed: false, seen: false }));
    const id = String(this.engine.nextGameId());
    for (const p of players) this.putIn(p, this.boot, 'teen patti boot', id);
    this.game = {
      id, status: 1, players, slide: [], pot: this.boot * players.length,
      stake: this.boot, turn: '', winner: '', shown: false, sideCards: null,
      log: players.map((p) => this.logRow(p, 'boot', '0', this.boot)).reverse(),
    };
    this.turnTo(players[0]);
    return this.game;
  }

  logRow(player, action, plus, amount) {
    return { id: String(this.game.log.length + 1), game_id: this.game.id, user_id: player.userId, action, plus,
      seen: player.seen ? '1' : '0', amount: this.ctx.money.toText(amount), points: '0', timeout: '0' };
  }

  next(after) {
    const live = this.game.players;
    const at = live.indexOf(after);
    for (let i = 1; i <= live.length; i += 1) {
      const p = live[(at + i) % live.length];
      if (!p.packed) return p;
    }
    return null;
  }

  previous(before) {
    const live = this.game.players;
    const at = live.indexOf(before);
    for (let i = 1; i < live.length; i += 1) {
      const p = live[(at - i + live.length) % live.length];
      if (!p.packed) return p;
    }
    return null;
  }

  chaal(player, plus) {
    const amount = this.game.stake * (plus ? 2 : 1);
    if (!this.putIn(player, amount, 'teen patti chaal')) return 'Insufficient balance';
    if (plus) this.game.stake = Math.min(this.game.stake * 2, this.boot * 32);
    this.game.pot += amount;
    this.game.log.unshift(this.logRow(player, 'chaal', plus ? '1' : '0', amount));
    if (this.game.pot >= this.potLimit) this.finish(this.best(this.live()), true);
    else this.turnTo(this.next(player));
    return null;
  }

  pack(player, timeout = '0') {
    player.packed = true;
    // A side show still waiting for an answer goes with either of its players.
    const pending = this.game.slide[0];
    if (pending?.status === '0' && (pending.user_id === player.userId || pending.prev_id === player.userId)) this.game.slide = [];
    this.game.log.unshift({ ...this.logRow(player, 'pack', '0', 0), timeout });
    const live = this.live();
    if (live.length === 1) this.finish(live[0], false);
    else if (this.game.turn === player.userId) this.turnTo(this.next(player));
  }

  best(players) {
    return players.reduce((a, b) => (hands.compare(b.cards, a.cards) > 0 ? b : a));
  }

  show(player) {
    const live = this.live();
    if (live.length !== 2) return 'Show needs two players';
    const amount = this.game.stake;
    if (!this.putIn(player, amount, 'teen patti show')) return 'Insufficient balance';
    this.game.pot += amount;
    this.game.log.unshift(this.logRow(player, 'show', '0', amount));
    this.finish(this.best(live), true);
    return null;
  }

  // The requester asks the player before him; the latest request only is kept.
  askSideShow(player) {
    if (this.live().length < 3) return { error: 'Side show needs three players' };
    const asked = this.previous(player);
    const item = { id: String(this.engine.nextSlideId()), user_id: player.userId, prev_id: asked.userId,
      game_id: this.game.id, status: '0', name: player.seat.name };
    this.game.slide = [item];
    return { item, asked };
  }

  answerSideShow(asked, slideId, accept) {
    const item = this.game.slide[0];
    if (!item || item.id !== String(slideId) || item.prev_id !== asked.userId || item.status !== '0') return 'No side show to answer';
    item.status = accept ? '1' : '2';
    const requester = this.playerOf(item.user_id);
    if (accept) {
      this.game.sideCards = { from: requester, to: asked };
      const loser = hands.compare(requester.cards, asked.cards) > 0 ? asked : requester;
      loser.packed = true;
      this.game.log.unshift(this.logRow(loser, 'pack', '0', 0));
    }
    if (this.live().length === 1) this.finish(this.live()[0], false);
    else this.turnTo(this.next(requester));
    return null;
  }

  finish(winner, shown) {
    this.stopTurn();
    Object.assign(this.game, { status: 2, winner: winner.userId, shown, turn: '' });
    this.payOut(winner, this.game.pot, 'teen patti win');
    this.emit('timer', '0');
  }
}

module.exports = { TeenPattiTable, SEATS };
