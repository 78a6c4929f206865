'use strict';
// Head and Tail: one coin, "0" head or "1" tail. The players' own stakes are
// sent as my_head_bet and my_tail_bet: sockets carry no identity, so these
// sum the stakes of every signed-in player on the side.
const faces = ['0', '1'];
const judge = (cards) => ({ winning: cards[0] });

module.exports = {
  key: 'head_tail',
  title: 'Head and Tail',
  namespace: '/head_tail',
  timerEvent: 'head_tail_timer',
  statusEvent: 'head_tail_status',
  api: 'HeadTail',
  cardRound: 'head_tail_id',
  sides: faces,
  winnings: faces,
  statusWhileDecided: true,
  gameFields: ['main_card', 'winning'],
  historyFields: ['main_card', 'winning'],
  open: () => ({ main_card: '' }),
  deal(random) {
    const cards = [random.pick(faces)];
    return { cards, values: judge(cards) };
  },
  parseCards(list) {
    if (!Array.isArray(list) || list.length !== 1 || !faces.includes(String(list[0]))) throw new Error('cards must be ["0"] or ["1"]');
    return list.map(String);
  },
  judge,
  payout: (bet, { winning }) => (bet === winning ? 2 : 0),
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online_users: [], online: String(p.online),
    my_head_bet: String(p.staked('0')), my_tail_bet: String(p.staked('1')), head_bet: String(p.total('0')),
    tail_bet: String(p.total('1')), last_winning: p.history, code: 200,
  }),
};
