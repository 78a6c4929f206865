'use strict';
// The meld rules of the table's hand, applied to the groups a player sends: a
// group is a pure or impure sequence, a pure or impure set, or invalid.
const { rank, suit, isJoker } = require('./cards');

// Suit code as the hand reads it: every joker of the deal reads "JO".
const shownSuit = (id, wild) => (isJoker(id, wild) ? 'JO' : suit(id));

function aceHigh(ranks, from) {
  ranks.sort((a, b) => a - b);
  if (ranks[0] === 1 && ranks[ranks.length - 1] >= from) ranks[0] = 14;
  return ranks.sort((a, b) => a - b);
}

// A run of one suit without jokers, every card at its own rank and suit.
function isPureRun(ids) {
  const ranks = aceHigh(ids.map(rank), 7);
  if (ranks.some((r, i) => i > 0 && r !== ranks[i - 1] + 1)) return false;
  return new Set(ids.map(suit)).size === 1;
}

// 'pure', 'impure' or null.
function sequenceKind(ids, wild) {
  if (ids.length < 3) return null;
  const naturals = ids.filter((id) => !isJoker(id, wild));
  const naturalRanks = naturals.map(rank);
  if (new Set(naturals.map(suit)).size !== 1 || new Set(naturalRanks).size !== naturalRanks.length) return null;
  if (isPureRun(ids)) return 'pure';
  const jokers = ids.length - naturals.length;
  if (jokers === 0) return null;
  const ranks = aceHigh(naturalRanks, 11);
  const gaps = ranks.slice(1).reduce((sum, r, i) => sum + r - ranks[i] - 1, 0);
  return gaps <= jokers ? 'impure' : null;
}

// 'pure', 'impure' or null; at most one joker, since every joker reads "JO".
function setKind(ids, wild) {
  const suits = ids.map((id) => shownSuit(id, wild));
  if (new Set(suits).size !== suits.length || ids.length < 3) return null;
  const naturals = ids.filter((id) => !isJoker(id, wild));
  if (naturals.length === 0 || !naturals.every((id) => rank(id) === rank(naturals[0]))) return null;
  return naturals.length < ids.length ? 'impure' : 'pure';
}

// The kind sent with a group: "5" sequence, "6" set, "0" neither.
function groupCode(ids, wild) {
  if (sequenceKind(ids, wild)) return '5';
  return setKind(ids, wild) ? '6' : '0';
}

// Each group with its verdict, and whether they make a correct declare: at least
// one pure sequence, at least two sequences, every card in a valid group.
function judge(groups, wild) {
  const judged = groups.map((cards) => {
    const seq = sequenceKind(cards, wild);
    return { cards, sequence: seq, set: seq ? null : setKind(cards, wild) };
  });
  const pure = judged.filter((g) => g.sequence === 'pure').length;
  const sequences = judged.filter((g) => g.sequence).length;
  const valid = judged.every((g) => g.sequence || g.set);
  return { groups: judged, pure, sequences, correct: valid && pure >= 1 && sequences >= 2 };
}

module.exports = { sequenceKind, setKind, groupCode, judge };
