'use strict';
// Andar Bahar: a face-up joker opens the round; cards fall alternately on
// Andar ("0", first card) and Bahar ("1") until one matches the joker's rank.
const { draw, rank } = require('../cards');

// Longer deals are dealt again, so that every card has a place on the table.
const MOST_CARDS = 13;

function judge(cards, { main_card: joker }) {
  const at = cards.findIndex((c) => rank(c) === rank(joker));
  return { winning: at < 0 ? '' : String(at % 2) };
}

module.exports = {
  key: 'andar_bahar',
  title: 'Andar Bahar',
  namespace: '/ander_bahar',
  timerEvent: 'ander_bahar_timer',
  statusEvent: 'ander_bahar_status',
  api: 'AnderBahar',
  cardRound: 'ander_bahar_id',
  sides: ['0', '1'],
  winnings: ['0', '1'],
  openKeys: ['main_card'],
  gameFields: ['main_card', 'winning'],
  historyFields: ['main_card', 'winning'],
  open: (random) => ({ main_card: draw(random, 1)[0] }),
  deal(random, values) {
    for (;;) {
      const deck = draw(random, 51, [values.main_card]);
      const at = deck.findIndex((c) => rank(c) === rank(values.main_card));
      if (at < MOST_CARDS) {
        const cards = deck.slice(0, at + 1);
        return { cards, values: judge(cards, values) };
      }
    }
  },
  judge,
  payout: (bet, { winning }) => (bet === winning ? 1.9 : 0),
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, last_bet: [], online: p.online,
    ander_bet: p.total('0'), bahar_bet: p.total('1'), last_winning: p.history, code: 200,
  }),
};
