'use strict';
// Red and Black: three cards; the colour held by two or three of them wins
// ("1" red, "2" black), and the kind of hand decides the side areas
// ("3" Pair to "7" Set win on the kinds "2" to "6").
const { draw, handKind, isRed } = require('../cards');

const SIDE_PAYS = { 3: 4, 4: 10, 5: 15, 6: 100, 7: 100 };

const judge = (cards) => ({
  winning: cards.filter(isRed).length >= 2 ? '1' : '2',
  winning_rule: handKind(cards),
});

function payout(bet, values) {
  if (bet === '1' || bet === '2') return bet === values.winning ? 1.9 : 0;
  return String(Number(bet) - 1) === values.winning_rule ? SIDE_PAYS[bet] : 0;
}

module.exports = {
  key: 'red_black',
  title: 'Red and Black',
  namespace: '/red_black',
  timerEvent: 'red_black_timer',
  statusEvent: 'red_black_status',
  api: 'RedBlack',
  cardRound: 'red_black_id',
  sides: ['1', '2', '3', '4', '5', '6', '7'],
  winnings: ['1', '2'],
  forceKeys: { winning_rule: ['1', '2', '3', '4', '5', '6'] },
  crowd: { 4: 0.3, 5: 0.3, 6: 0.1, 7: 0.1 },
  gameFields: ['winning', 'winning_rule'],
  historyFields: ['main_card', 'winning', 'winning_rule'],
  open: () => ({ main_card: '' }),
  deal(random) {
    const cards = draw(random, 3);
    return { cards, values: judge(cards) };
  },
  judge,
  payout,
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: String(p.online),
    online_users: [], red_amount: p.total('1'), black_amount: p.total('2'), pair_amount: p.total('3'),
    color_amount: p.total('4'), sequence_amount: p.total('5'), pure_sequence_amount: p.total('6'),
    set_amount: p.total('7'), last_bet: [], last_winning: p.history, code: 200,
  }),
};
