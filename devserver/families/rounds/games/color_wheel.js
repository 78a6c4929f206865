'use strict';
// The colour prediction wheel: ten pockets, 0 to 9, and three colours,
// "10" green, "11" violet, "12" red. A round draws one of the thirteen codes.
// A pocket's bets are paid when its number or one of its colours is drawn,
// a colour's bets when that colour is drawn.
const POCKET_COLOURS = {
  0: ['10', '11'], 1: ['12'], 2: ['10'], 3: ['12'], 4: ['10'], 5: ['11', '12'], 6: ['10'], 7: ['12'], 8: ['10'], 9: ['12'],
};
const CODES = Array.from({ length: 13 }, (_, i) => String(i));

function payout(bet, { winning }) {
  if (Number(bet) >= 10) return bet === winning ? 2 : 0;
  if (bet === winning) return 9;
  return POCKET_COLOURS[bet].includes(winning) ? 2 : 0;
}

module.exports = {
  key: 'color_wheel',
  title: 'Color Prediction',
  namespace: '/color_prediction_wheel',
  timerEvent: 'color_prediction_timer',
  statusEvent: 'color_prediction_status',
  api: 'ColorPrediction',
  // Bets and results go to the socket server's base.
  restBase: 'socket',
  cardRound: 'color_prediction_id',
  bettingSeconds: 30,
  // Round ids apart from the rooms', whose paths the wheel shares.
  firstId: 50001,
  resultSeconds: 8,
  // A newcomer also gets the second left while betting is open.
  greetTick: true,
  sides: CODES,
  winnings: CODES,
  gameFields: ['winning'],
  historyFields: ['card1', 'card2', 'card3', 'winning'],
  open: () => ({}),
  deal: (random) => ({ cards: [], values: { winning: random.pick(CODES) } }),
  judge: () => ({}),
  payout,
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, online: String(p.online), last_winning: p.history, code: 200,
  }),
};
