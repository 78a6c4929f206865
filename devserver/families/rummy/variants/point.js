'use strict';
// Point rummy: one deal per game. A loser pays his points (at most 80) times
// the point value, a boot of 80 points; the winner takes what the losers pay.
const { value } = require('../cards');
const { judge } = require('../melds');

const MOST_POINTS = 80;
const PENALTY = { first: 20, middle: 40, wrong: 80 };

// Points of a hand in these groups: without a pure sequence every card counts;
// without a second sequence all but the pure ones; else the cards of invalid groups.
function points(groups, wild) {
  const { groups: judged, pure, sequences } = judge(groups, wild);
  const counted = judged.filter((g) => {
    if (pure === 0) return true;
    if (sequences < 2) return g.sequence !== 'pure';
    return !g.sequence && !g.set;
  });
  const total = counted.flatMap((g) => g.cards).reduce((sum, id) => sum + value(id, wild), 0);
  return Math.min(MOST_POINTS, total);
}

// Money of each player in paise: losers negative, the winner the sum.
function settle(players, boot) {
  const owed = players.map((p) => (p.winner ? 0 : Math.round((p.points * boot) / MOST_POINTS)));
  const pot = owed.reduce((a, b) => a + b, 0);
  return players.map((p, i) => (p.winner ? pot : -owed[i]));
}

module.exports = {
  key: 'point_rummy', title: 'Point rummy', namespace: '/rummy', statusPath: 'api/rummy/status', seatFamily: 'point_rummy',
  penalty: PENALTY, points, settle,
};
