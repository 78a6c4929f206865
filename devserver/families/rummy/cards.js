'use strict';
// Rummy card ids: suit code and rank code ("RP7", "BLA", "RS10"), and the two
// printed jokers "JKR1" and "JKR2". Ids are compared without regard to case.
const { DECK, rank: naturalRank } = require('../rounds/cards');

const PRINTED = ['JKR1', 'JKR2'];

const norm = (id) => String(id ?? '').replace(/_/g, '').trim().toUpperCase();
const isPrinted = (id) => PRINTED.includes(norm(id));
const isCard = (id) => isPrinted(id) || naturalRank(norm(id)) !== null;
// Ace 1 up to king 13; printed jokers and anything else 0.
const rank = (id) => naturalRank(norm(id)) ?? 0;
const suit = (id) => norm(id).slice(0, 2);
// A joker of this deal: a printed joker or a card of the wild card's rank.
const isJoker = (id, wildRank) => isPrinted(id) || (wildRank > 0 && rank(id) === wildRank);

// Points of a card left unmatched: ace and court cards 10, jokers nothing.
function value(id, wildRank) {
  if (isJoker(id, wildRank)) return 0;
  const r = rank(id);
  return r === 1 || r >= 10 ? 10 : r;
}

// Two decks, each with one printed joker: 106 cards.
const fullDeck = () => [...DECK, 'JKR1', ...DECK, 'JKR2'];

// Takes `ids` out of `pool` one copy at a time; throws for a card the pool lacks.
function takeOut(pool, ids, what) {
  for (const id of ids) {
    const at = pool.indexOf(norm(id));
    if (at < 0) throw new Error(`${what}: ${id} is not a card, or more copies than two decks hold`);
    pool.splice(at, 1);
  }
  return ids.map(norm);
}

// Removes one copy of `id` from `hand`; false when the hand lacks it.
function removeCard(hand, id) {
  const at = hand.indexOf(norm(id));
  if (at < 0) return false;
  hand.splice(at, 1);
  return true;
}

// True when `a` and `b` hold the same cards, copies counted.
function sameCards(a, b) {
  const sorted = (list) => list.map(norm).sort().join(',');
  return a.length === b.length && sorted(a) === sorted(b);
}

module.exports = { norm, isCard, isPrinted, isJoker, rank, suit, value, fullDeck, takeOut, removeCard, sameCards };
