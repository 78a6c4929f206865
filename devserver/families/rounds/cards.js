'use strict';
// Playing cards as the rounds send them: a two-letter suit code and a rank code,
// in capitals ("RP7", "BLA", "RS10", "BPK"). Suits starting with "R" are red.

const SUITS = ['RP', 'BL', 'RS', 'BP'];
const RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
const DECK = SUITS.flatMap((s) => RANKS.map((r) => `${s}${r}`));
const CODE = /^(RP|BL|RS|BP)(A|[2-9]|10|J|Q|K)$/;

// Ace 1 up to king 13; null for anything that is not a card code.
function rank(card) {
  const m = CODE.exec(String(card).toUpperCase());
  return m ? RANKS.indexOf(m[2]) + 1 : null;
}

const suit = (card) => card.slice(0, 2);
const isRed = (card) => card.startsWith('R');

// Normalises a list of card codes; throws on anything else.
function parseCards(list) {
  if (!Array.isArray(list)) throw new Error('cards must be a list of card codes');
  return list.map((c) => {
    if (rank(c) === null) throw new Error(`not a card code: ${c}`);
    return String(c).toUpperCase();
  });
}

// `count` different cards from a shuffled deck, leaving out `except`.
function draw(random, count, except = []) {
  const pool = DECK.filter((c) => !except.includes(c));
  for (let i = pool.length - 1; i > 0; i--) {
    const j = random.int(0, i);
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return pool.slice(0, count);
}

// Kind of a three-card teen patti hand: "1" high card, "2" pair, "3" color,
// "4" sequence, "5" pure sequence, "6" set. A-2-3 and Q-K-A both run.
function handKind(cards) {
  const ranks = cards.map(rank).sort((a, b) => a - b);
  const flush = cards.every((c) => suit(c) === suit(cards[0]));
  const [a, b, c] = ranks;
  const run = (b === a + 1 && c === b + 1) || (a === 1 && b === 12 && c === 13);
  if (a === c) return '6';
  if (run && flush) return '5';
  if (run) return '4';
  if (flush) return '3';
  if (a === b || b === c) return '2';
  return '1';
}

module.exports = { DECK, rank, suit, isRed, parseCards, draw, handKind };
