'use strict';
// Poker cards and the ranking of the best five of seven: a score array,
// compared element by element, higher wins. The ace is high only.
const { shuffled } = require('../tables/hands');

const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k', 'a'];
const valueOf = (card) => RANKS.indexOf(card.slice(2)) + 2;

function fiveScore(cards) {
  const v = cards.map(valueOf).sort((a, b) => b - a);
  const flush = cards.every((c) => c.slice(0, 2) === cards[0].slice(0, 2));
  const straight = v.every((x, i) => i === 0 || v[i - 1] === x + 1);
  const counts = new Map();
  for (const x of v) counts.set(x, (counts.get(x) ?? 0) + 1);
  // Values by how often they occur, then by value.
  const groups = [...counts.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0]);
  const shape = groups.map((g) => g[1]).join('');
  const byGroup = groups.map((g) => g[0]);
  if (straight && flush) return [8, v[0]];
  if (shape === '41') return [7, ...byGroup];
  if (shape === '32') return [6, ...byGroup];
  if (flush) return [5, ...v];
  if (straight) return [4, v[0]];
  if (shape === '311') return [3, ...byGroup];
  if (shape === '221') return [2, ...byGroup];
  if (shape === '2111') return [1, ...byGroup];
  return [0, ...v];
}

function compareScores(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i += 1) {
    if ((a[i] ?? 0) !== (b[i] ?? 0)) return (a[i] ?? 0) - (b[i] ?? 0);
  }
  return 0;
}

// The best score among every five of the cards.
function best(cards) {
  let top = null;
  const n = cards.length;
  for (let a = 0; a < n; a += 1) {
    for (let b = a + 1; b < n; b += 1) {
      const five = cards.filter((_, i) => i !== a && i !== b);
      const score = fiveScore(n === 7 ? five : cards.slice(0, 5));
      if (!top || compareScores(score, top) > 0) top = score;
      if (n !== 7) return top;
    }
  }
  return top;
}

module.exports = { shuffled, best, compareScores, fiveScore };
