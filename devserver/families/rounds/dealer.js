'use strict';
// Deals a game's rounds, or the outcome that the control endpoint forced for
// the next decision.
const { parseCards, rank } = require('./cards');

const TRIES = 20000;
const pick = (from, keys) => Object.fromEntries(keys.filter((k) => from?.[k] !== undefined).map((k) => [k, from[k]]));

class Dealer {
  constructor(row, random) {
    this.row = row;
    this.random = random;
    this.forced = null;
  }

  // { winning, cards?, ...game keys } for the next decision; throws when unfit.
  force({ game, winning, cards, ...rest }) {
    const { row } = this;
    if (!row.winnings.includes(String(winning))) throw new Error(`${row.key} winning must be one of ${row.winnings.join(', ')}`);
    const forced = { winning: String(winning) };
    for (const [key, value] of Object.entries(rest)) {
      if (row.forceKeys?.[key]?.includes(String(value))) forced[key] = String(value);
      else if (row.openKeys?.includes(key) && rank(value) !== null) forced[key] = String(value).toUpperCase();
      else throw new Error(`${row.key} cannot force ${key} = ${JSON.stringify(value)}`);
    }
    if (cards !== undefined) {
      forced.cards = (row.parseCards ?? parseCards)(cards);
      if (forced.cards.length === 0) throw new Error('cards must not be empty');
    }
    this.forced = forced;
  }

  // The values shown while betting is open (Andar Bahar's joker).
  open() {
    return { ...this.row.open(this.random), ...pick(this.forced, this.row.openKeys ?? []) };
  }

  // { cards, values } of a decided round that opened with `shown`.
  deal(shown) {
    const { row } = this;
    const forced = this.forced;
    this.forced = null;
    const base = { ...shown, ...pick(forced, row.openKeys ?? []) };
    const wanted = pick(forced, ['winning', ...Object.keys(row.forceKeys ?? {})]);
    if (forced?.cards) return { cards: forced.cards, values: { ...base, ...row.judge(forced.cards, base), ...wanted } };
    const fits = (values) => Object.entries(wanted).every(([k, v]) => values[k] === v);
    let dealt;
    for (let i = 0; i < TRIES; i++) {
      dealt = row.deal(this.random, base);
      if (fits(dealt.values)) break;
    }
    return { cards: dealt.cards, values: { ...base, ...dealt.values, ...wanted } };
  }
}

module.exports = { Dealer };
