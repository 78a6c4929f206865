'use strict';
// Teen patti cards and hand ranking: trail, pure sequence, sequence, colour,
// pair, high card; within a kind the higher cards win.
const SUITS = ['rp', 'bl', 'rs', 'bp'];
const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k', 'a'];

const deck = () => SUITS.flatMap((s) => RANKS.map((r) => `${s}${r}`));
const valueOf = (card) => RANKS.indexOf(card.slice(2)) + 2;

function shuffled(random) {
  const cards = deck();
  for (let i = cards.length - 1; i > 0; i -= 1) {
    const j = random.int(0, i);
    [cards[i], cards[j]] = [cards[j], cards[i]];
  }
  return cards;
}

// A score array: compare element by element, higher wins.
function score(cards) {
  const v = cards.map(valueOf).sort((a, b) => b - a);
  const colour = cards.every((c) => c.slice(0, 2) === cards[0].slice(0, 2));
  const wheel = v[0] === 14 && v[1] === 3 && v[2] === 2;
  const run = (v[0] === v[1] + 1 && v[1] === v[2] + 1) || wheel;
  const top = wheel ? [3, 2, 1] : v;
  if (v[0] === v[2]) return [6, ...v];
  if (run && colour) return [5, ...top];
  if (run) return [4, ...top];
  if (colour) return [3, ...v];
  if (v[0] === v[1] || v[1] === v[2]) {
    const pair = v[1];
    const kicker = v[0] === v[1] ? v[2] : v[0];
    return [2, pair, kicker];
  }
  return [1, ...v];
}

function compare(a, b) {
  const x = score(a);
  const y = score(b);
  for (let i = 0; i < x.length; i += 1) if (x[i] !== y[i]) return x[i] - y[i];
  return 0;
}

module.exports = { shuffled, score, compare, deck };
