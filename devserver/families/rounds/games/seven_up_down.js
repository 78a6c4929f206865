'use strict';
// Seven Up Down: two dice; "0" down wins on a total of 2 to 6, "1" up on 8 to
// 12 and "2" on exactly 7. game_cards[0].card carries the total.
const TOTALS = Array.from({ length: 11 }, (_, i) => String(i + 2));
const areaOf = (total) => (total < 7 ? '0' : total > 7 ? '1' : '2');
const judge = (cards) => ({ winning: areaOf(Number(cards[0])), total: String(cards[0]) });

module.exports = {
  key: 'seven_up_down',
  title: 'Seven Up Down',
  namespace: '/seven_up_down',
  timerEvent: 'seven_up_down_timer',
  statusEvent: 'seven_up_down_status',
  api: 'SevenUp',
  cardRound: 'seven_up_id',
  sides: ['0', '1', '2'],
  winnings: ['0', '1', '2'],
  forceKeys: { total: TOTALS },
  statusWhileDecided: true,
  gameFields: ['main_card', 'winning'],
  historyFields: ['main_card', 'winning'],
  open: () => ({ main_card: '' }),
  deal(random) {
    const cards = [String(random.int(1, 6) + random.int(1, 6))];
    return { cards, values: judge(cards) };
  },
  parseCards(list) {
    if (!Array.isArray(list) || list.length !== 1 || !TOTALS.includes(String(list[0]))) throw new Error('cards must hold one total from 2 to 12');
    return list.map(String);
  },
  judge,
  payout: (bet, { winning }) => (bet !== winning ? 0 : bet === '2' ? 5 : 2),
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: String(p.online),
    online_users: [], last_bet: [], last_winning: p.history, down_bet: p.total('0'), up_bet: p.total('1'),
    tie_bet: p.total('2'), code: 200,
  }),
};
