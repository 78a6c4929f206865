'use strict';
// Jackpot Teen Patti: three cards, and the bet is on the kind of hand they make
// ("1" high card up to "6" set).
const { draw, handKind } = require('../cards');

const PAYS = { 1: 1.3, 2: 5, 3: 15, 4: 25, 5: 200, 6: 200 };
const judge = (cards) => ({ winning: handKind(cards), card1: cards[0], card2: cards[1], card3: cards[2] });

module.exports = {
  key: 'jackpot_teen_patti',
  title: 'Jackpot Teen Patti',
  namespace: '/jackpot',
  timerEvent: 'jackpot_timer',
  statusEvent: 'jackpot_status',
  api: 'jackpot',
  cardRound: 'jackpot_id',
  sides: ['1', '2', '3', '4', '5', '6'],
  winnings: ['1', '2', '3', '4', '5', '6'],
  crowd: { 3: 0.3, 4: 0.3, 5: 0.1, 6: 0.1 },
  gameFields: ['winning'],
  historyFields: ['card1', 'card2', 'card3', 'winning'],
  open: () => ({ card1: '', card2: '', card3: '' }),
  deal(random) {
    const cards = draw(random, 3);
    return { cards, values: judge(cards) };
  },
  judge,
  payout: (bet, { winning }) => (bet === winning ? PAYS[bet] : 0),
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: String(p.online),
    online_users: [], high_card_amount: String(p.total('1')), pair_amount: String(p.total('2')),
    color_amount: String(p.total('3')), sequence_amount: String(p.total('4')),
    pure_sequence_amount: String(p.total('5')), set_amount: String(p.total('6')),
    last_bet: [], jackpot_amount: p.jackpot, last_winning: p.history, big_winner: p.bigWinner, code: 200,
  }),
  PAYS,
};
