'use strict';
// Dragon vs Tiger: one card each, the higher rank wins (ace lowest), equal ranks tie.
const { draw, rank } = require('../cards');

const judge = ([dragon, tiger]) => {
  const d = rank(dragon);
  const t = rank(tiger);
  return { winning: d > t ? '0' : t > d ? '1' : '2' };
};

// A tie returns half of the Dragon and Tiger stakes.
function payout(bet, { winning }) {
  if (bet === winning) return bet === '2' ? 9 : 2;
  return winning === '2' && bet !== '2' ? 0.5 : 0;
}

module.exports = {
  key: 'dragon_tiger',
  title: 'Dragon vs Tiger',
  namespace: '/dragon_tiger',
  timerEvent: 'dragon_tiger_timer',
  statusEvent: 'dragon_tiger_status',
  api: 'DragonTiger',
  cardRound: 'dragon_tiger_id',
  sides: ['0', '1', '2'],
  winnings: ['0', '1', '2'],
  crowd: { 2: 0.15 },
  gameFields: ['main_card', 'winning'],
  historyFields: ['main_card', 'winning'],
  open: () => ({ main_card: '' }),
  deal(random) {
    const cards = draw(random, 2);
    return { cards, values: judge(cards) };
  },
  judge,
  payout,
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards,
    my_dragon_bet: '0', my_tiger_bet: '0', my_tie_bet: '0',
    dragon_bet: p.total('0'), tiger_bet: p.total('1'), tie_bet: p.total('2'), last_winning: p.history, code: 200,
  }),
};
