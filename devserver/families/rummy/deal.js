'use strict';
// The deal of a game: 13 cards to each player, the wild card, one open card
// and the closed deck; a stacked deal from the control endpoint goes first.
const { fullDeck, takeOut, isPrinted, norm, isCard } = require('./cards');

const HAND = 13;

function shuffle(random, list) {
  for (let i = list.length - 1; i > 0; i--) {
    const j = random.int(0, i);
    [list[i], list[j]] = [list[j], list[i]];
  }
  return list;
}

// Checks a stack request: { hands: {user_id: [13 ids]}, joker, deck: [ids] }.
function checkStack({ hands = {}, joker, deck = [] }) {
  const pool = fullDeck();
  for (const [userId, cards] of Object.entries(hands)) {
    if (!Array.isArray(cards) || cards.length !== HAND) throw new Error(`the hand of ${userId} must hold ${HAND} cards`);
    takeOut(pool, cards, `hand of ${userId}`);
  }
  if (joker !== undefined && (!isCard(joker) || isPrinted(joker))) throw new Error('joker must be a suit card');
  if (!Array.isArray(deck)) throw new Error('deck must be a list of card ids');
  takeOut(pool, deck, 'deck');
  return { hands: Object.fromEntries(Object.entries(hands).map(([k, v]) => [String(k), v.map(norm)])), joker: joker && norm(joker), deck: deck.map(norm) };
}

// Deals to `players` (user ids); returns { hands: Map, joker, open, deck }.
function deal(random, players, stack = null) {
  const pool = fullDeck();
  const hands = new Map();
  for (const id of players) {
    const stacked = stack?.hands?.[id];
    if (stacked) hands.set(id, takeOut(pool, stacked, 'stacked hand'));
  }
  const top = stack?.deck ? takeOut(pool, stack.deck, 'stacked deck') : [];
  let joker = stack?.joker ?? null;
  shuffle(random, pool);
  if (joker) {
    const at = pool.indexOf(joker);
    if (at >= 0) pool.splice(at, 1);
  } else {
    joker = pool.splice(pool.findIndex((c) => !isPrinted(c)), 1)[0];
  }
  for (const id of players) if (!hands.has(id)) hands.set(id, pool.splice(0, HAND));
  const open = pool.shift();
  return { hands, joker, open, deck: [...top, ...pool] };
}

module.exports = { deal, checkStack, shuffle, HAND };
