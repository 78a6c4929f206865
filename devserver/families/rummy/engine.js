'use strict';
// The rummy engine: its tables, and each game's course from the deal to the
// result. How a hand scores and how the money goes is the variant's.
const { stamp } = require('../../lib/dates');
const { createRandom } = require('../../lib/random');
const { RummyTable, BOT_ID_BASE } = require('./table');
const { deal } = require('./deal');
const { rank } = require('./cards');
const bots = require('./botplay');
const { settleGame } = require('./settle');

const TURN_SECONDS = 30;
const DECLARE_SECONDS = 30;

class RummyEngine {
  constructor(ctx, variant, nsp) {
    Object.assign(this, { ctx, variant, nsp, random: createRandom(0) });
    this.reset(0);
  }

  reset(seed) {
    for (const table of this.tables?.values() ?? []) table.close();
    this.random.reseed(seed);
    Object.assign(this, { tables: new Map(), nextTable: 101, gameSeq: 5001, nextBot: BOT_ID_BASE, stacks: new Map(), refusals: [], watching: new Set() });
  }

  open(options) {
    const table = new RummyTable(this, { id: String(this.nextTable++), ...options });
    this.tables.set(table.id, table);
    return table;
  }

  tableOf(userId) {
    for (const table of this.tables.values()) if (table.seatOf(userId)) return table;
    return null;
  }

  newGame(table) {
    return { id: String(this.gameSeq++), status: 0, players: [], pile: [], deck: [], joker: '', wild: 0, turn: -1, phase: 'waiting', log: [], lastCard: null, declareUser: '', winner: '' };
  }

  seatsChanged(table) {
    table.maybeStart();
  }

  left(table, userId) {
    const { game } = table;
    const p = game.players.find((x) => x.userId === userId);
    const playing = p && game.status === 1;
    if (playing && !p.out) this.retire(table, p, 'left');
    // Gone between the deals of a series: its money will not move for him.
    if (!playing && table.marks.has(userId)) this.dropMark(table, userId);
    if (table.humans().length === 0) {
      table.close();
      this.tables.delete(table.id);
    } else if (game.status === 0 && table.occupied().length < 2) {
      table.stopCount();
    }
  }

  dropMark(table, userId) {
    table.ctx.ledger.entries[table.marks.get(userId) - 1].play.cancelled = true;
    table.marks.delete(userId);
  }

  log(game, p, action, extra = {}) {
    game.log.unshift({
      id: String(game.log.length + 1), game_id: game.id, user_id: p.userId, action, json: extra.json ?? '', seen: '0',
      amount: extra.amount ?? '0', points: String(extra.points ?? 0), timeout: extra.timeout ? '1' : '0', added_date: stamp(),
    });
  }

  // Deals the waiting game to the seated players whose stake the ledger holds.
  deal(table) {
    const { game, ctx } = table;
    const players = [];
    for (const seat of table.occupied()) {
      if (this.variant.dealsIn && !this.variant.dealsIn(table, seat)) continue;
      let hold = null;
      if (!seat.bot && table.boot > 0) {
        // A player's history row is his first stake at the table until the
        // money moves: each game of point rummy, each series of the others.
        const play = table.marks.has(seat.userId) ? null : { game: this.variant.key, round: game.id, bet: '' };
        if (!ctx.ledger.post(seat.userId, -table.boot, `${this.variant.title} stake, game ${game.id}`, null, play)) continue;
        hold = ctx.ledger.entries.length;
        if (play) table.marks.set(seat.userId, hold);
      }
      players.push({ userId: seat.userId, name: seat.name, seat, bot: seat.bot, hold, out: '', drew: false, groups: null, back: false });
    }
    if (players.length < 2) {
      for (const p of players) {
        if (!p.hold) continue;
        ctx.ledger.reverse(p.hold, `${this.variant.title} stake returned, game ${game.id}`);
        if (table.marks.get(p.userId) === p.hold) this.dropMark(table, p.userId);
      }
      return;
    }
    const stack = players.map((p) => this.stacks.get(p.userId)).find(Boolean) ?? null;
    for (const p of players) this.stacks.delete(p.userId);
    const dealt = deal(this.random, players.map((p) => p.userId), stack);
    for (const p of players) p.hand = dealt.hands.get(p.userId);
    Object.assign(game, { status: 1, players, joker: dealt.joker, wild: rank(dealt.joker), pile: [dealt.open], deck: dealt.deck });
    game.turn = table.gamesPlayed++ % players.length;
    this.startTurn(table);
    table.trigger(game.id);
  }

  active(game) {
    return game.players.filter((p) => !p.out);
  }

  current(game) {
    return game.players[game.turn] ?? null;
  }

  startTurn(table) {
    const { game } = table;
    const p = this.current(game);
    Object.assign(game, { phase: 'turn', drawn: null });
    table.count(TURN_SECONDS, () => this.timeOut(table));
    if (p.bot) bots.playTurn(this, table, p);
  }

  // Next player still in the game; a lone player left wins.
  nextTurn(table) {
    const { game } = table;
    const left = this.active(game);
    if (left.length === 1) return this.finish(table, left[0]);
    do game.turn = (game.turn + 1) % game.players.length; while (game.players[game.turn].out);
    return this.startTurn(table);
  }

  // Time's up: a player holding 14 cards discards the card he drew.
  timeOut(table) {
    const { game } = table;
    const p = this.current(game);
    if (game.phase !== 'turn' || !p) return;
    if (p.hand.length === 14) {
      const card = p.hand.includes(game.drawn) ? game.drawn : p.hand.at(-1);
      p.hand.splice(p.hand.lastIndexOf(card), 1);
      game.pile.push(card);
      this.log(game, p, 'drop', { json: card, timeout: true });
    }
    this.nextTurn(table);
    table.trigger();
  }

  // A player out of the game before its end: dropped, wrong declare or gone.
  retire(table, p, why) {
    const { game } = table;
    const wasTurn = this.current(game) === p && ['turn', 'hold'].includes(game.phase);
    p.out = why;
    p.points = why === 'wrong' ? this.variant.penalty.wrong : this.variant.penalty[p.drew ? 'middle' : 'first'];
    this.log(game, p, why === 'wrong' ? 'wrong_declare' : 'pack', { points: p.points });
    if (game.phase === 'declare') return this.maybeClose(table);
    if (this.active(game).length === 1) return this.finish(table, this.active(game)[0]);
    if (wasTurn) {
      table.ctx.clock.cancel(table.moveTimer);
      if (game.hold) game.pile.push(game.hold.card);
      game.hold = null;
      return this.nextTurn(table);
    }
    return null;
  }

  // A correct declare: the others show their hands within the declare time.
  declared(table, p) {
    const { game } = table;
    Object.assign(game, { phase: 'declare', declareUser: p.userId, turn: -1 });
    this.log(game, p, 'declare');
    table.count(DECLARE_SECONDS, () => this.finish(table, p));
    for (const other of this.active(game)) if (other.bot && other !== p) bots.showHand(this, table, other);
  }

  maybeClose(table) {
    const { game } = table;
    const waiting = this.active(game).filter((x) => x.userId !== game.declareUser && !x.back);
    if (waiting.length === 0) this.finish(table, game.players.find((x) => x.userId === game.declareUser));
  }

  finish(table, winner) {
    const { game } = table;
    table.stopCount();
    table.ctx.clock.cancel(table.moveTimer);
    Object.assign(game, { status: 2, phase: 'ended', winner: winner.userId, turn: -1, hold: null });
    settleGame(this, table, winner);
    table.trigger();
  }

  // After a result, the next game waits for its players.
  nextGame(table) {
    if (table.game.status !== 2) return table.game;
    this.variant.nextDeal?.(table);
    table.game = this.newGame(table);
    table.maybeStart();
    return table.game;
  }
}

module.exports = { RummyEngine, TURN_SECONDS, DECLARE_SECONDS };
