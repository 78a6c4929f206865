'use strict';
// The timed colour prediction rooms: one row per round length. A round draws
// a number, 0 to 9; bets are the numbers, "10" green, "11" violet, "12" red,
// "15" big (5 and up) and "16" small. Colours pay by the rooms' history dots:
// 1, 3, 7, 9 green, 2, 4, 6, 8 red, 0 red and violet, 5 green and violet.
const DOTS = { 0: ['12', '11'], 5: ['10', '11'], 1: ['10'], 3: ['10'], 7: ['10'], 9: ['10'], 2: ['12'], 4: ['12'], 6: ['12'], 8: ['12'] };
const NUMBERS = Array.from({ length: 10 }, (_, i) => String(i));
const SIDES = [...NUMBERS, '10', '11', '12', '15', '16'];
const TOTALS = [...NUMBERS, '10', '11', '12'].map((code) => [`my_bet_${code}`, code]).concat([['my_bet_big', '15'], ['my_bet_small', '16']]);

function payout(bet, { winning }) {
  const n = Number(winning);
  if (bet === '15') return n >= 5 ? 2 : 0;
  if (bet === '16') return n < 5 ? 2 : 0;
  if (Number(bet) >= 10) return DOTS[n].includes(bet) ? (bet === '11' ? 4.5 : 2) : 0;
  return bet === winning ? 9 : 0;
}

const room = (key, suffix, api, seconds, firstId) => ({
  key,
  title: `Color Prediction ${seconds} s`,
  namespace: `/color_prediction${suffix}`,
  timerEvent: `color_prediction${suffix}_timer`,
  statusEvent: `color_prediction${suffix}_status`,
  api,
  // Bets and results go to the socket server's base; the lists to the API base.
  restBase: 'socket',
  room: true,
  cardRound: 'color_prediction_id',
  bettingSeconds: seconds,
  resultSeconds: 8,
  greetTick: true,
  firstId,
  sides: SIDES,
  winnings: NUMBERS,
  // Every socket is anonymous, so the "my_bet" totals are every player's.
  crowd: Object.fromEntries(SIDES.map((s) => [s, 0])),
  gameFields: ['winning'],
  historyFields: ['card1', 'card2', 'card3', 'winning'],
  open: () => ({}),
  deal: (random) => ({ cards: [], values: { winning: random.pick(NUMBERS) } }),
  judge: () => ({}),
  payout,
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: [], online: String(p.online), online_users: [],
    last_bet: [], ...Object.fromEntries(TOTALS.map(([field, code]) => [field, p.total(code)])), last_winning: p.history, code: 200,
  }),
});

module.exports = [
  room('color_30s', '', 'ColorPrediction', 30, 60001),
  room('color_1min', '_1min', 'ColorPrediction1Min', 60, 70001),
  room('color_3min', '_3min', 'ColorPrediction3Min', 180, 80001),
  room('color_5min', '_5min', 'ColorPrediction5Min', 300, 90001),
];
module.exports.payout = payout;
