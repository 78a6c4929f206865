'use strict';
// Arranges a hand into melds the way a careful player would, for the bots and
// for a hand that no groups came with: the arrangement of fewest points.
const { rank, suit, isJoker, norm } = require('./cards');
const { sequenceKind, setKind } = require('./melds');

const MOST_NODES = 8000;

// Candidate melds of natural cards, each with the jokers it needs.
function candidates(naturals, wild, jokers) {
  const found = [];
  const add = (cards) => {
    for (let need = 0; need <= jokers && cards.length + need <= 13; need++) {
      const trial = [...cards.map((i) => naturals[i]), ...Array(need).fill('JKR1')];
      if (trial.length >= 3 && (sequenceKind(trial, wild) || setKind(trial, wild))) {
        found.push({ cards, jokers: need });
        return;
      }
    }
  };
  const bySuit = new Map();
  const byRank = new Map();
  naturals.forEach((id, i) => {
    const s = bySuit.get(suit(id)) ?? new Map();
    if (!s.has(rank(id))) s.set(rank(id), i);
    bySuit.set(suit(id), s);
    const r = byRank.get(rank(id)) ?? new Map();
    if (!r.has(suit(id))) r.set(suit(id), i);
    byRank.set(rank(id), r);
  });
  for (const ranks of bySuit.values()) {
    const line = [...ranks.keys(), ...(ranks.has(1) ? [14] : [])].sort((a, b) => a - b);
    for (let a = 0; a < line.length; a++) {
      for (let b = a; b < line.length; b++) {
        add(line.slice(a, b + 1).map((r) => ranks.get(r === 14 ? 1 : r)));
      }
    }
  }
  for (const suits of byRank.values()) {
    const all = [...suits.values()];
    for (let mask = 1; mask < 1 << all.length; mask++) add(all.filter((_, i) => mask & (1 << i)));
  }
  return found;
}

// Groups of card ids; `points(groups)` scores an arrangement.
function arrange(hand, wild, points) {
  const ids = hand.map(norm);
  const jokerCards = ids.filter((id) => isJoker(id, wild));
  const naturals = ids.filter((id) => !isJoker(id, wild));
  const melds = candidates(naturals, wild, jokerCards.length);
  let best = null;
  let nodes = 0;
  const used = new Array(naturals.length).fill(false);
  const chosen = [];
  const build = () => {
    const jokers = [...jokerCards];
    const groups = chosen.map((m) => [...m.cards.map((i) => naturals[i]), ...jokers.splice(0, m.jokers)]);
    const target = groups.find((g) => sequenceKind(g, wild)) ?? null;
    const loose = naturals.filter((_, i) => !used[i]);
    if (target) target.push(...jokers.splice(0));
    const rest = [...loose, ...jokers];
    return rest.length ? [...groups, rest] : groups;
  };
  const walk = (from, spare) => {
    if (++nodes > MOST_NODES) return;
    const groups = build();
    const score = points(groups);
    if (!best || score < best.score) best = { groups, score };
    for (let m = from; m < melds.length; m++) {
      const meld = melds[m];
      if (meld.jokers > spare || meld.cards.some((i) => used[i])) continue;
      meld.cards.forEach((i) => (used[i] = true));
      chosen.push(meld);
      walk(m + 1, spare - meld.jokers);
      chosen.pop();
      meld.cards.forEach((i) => (used[i] = false));
    }
  };
  walk(0, jokerCards.length);
  return best;
}

module.exports = { arrange };
