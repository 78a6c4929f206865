'use strict';
// Roulette: a European wheel. A bet is a code: 0 to 36 a number, 37 to 132
// the named areas (dozens, halves, colours, columns, pairs, trios, corners);
// a stake pays 36 divided by the numbers its area covers, stake included.
// A refusal answers 402.
const REDS = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];
const range = (from, to, step = 1) => Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => from + i * step);
const all = range(1, 36);

function covered() {
  const areas = range(0, 36).map((n) => [n]);
  areas.push(range(1, 12), range(13, 24), range(25, 36), range(1, 18), range(19, 36));
  areas.push(all.filter((n) => n % 2 === 0), all.filter((n) => n % 2 === 1), all.filter((n) => REDS.includes(n)),
    all.filter((n) => !REDS.includes(n)));
  for (let row = 1; row <= 3; row++) areas.push(range(row, 33 + row, 3));
  for (let r = 0; r < 12; r++) areas.push([3 * r + 1, 3 * r + 2], [3 * r + 2, 3 * r + 3]);
  for (let n = 1; n <= 3; n++) areas.push([0, n]);
  for (let n = 1; n <= 33; n++) areas.push([n, n + 3]);
  areas.push([0, 1, 2], [0, 2, 3]);
  for (const b of [1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31]) areas.push([b, b + 1, b + 3, b + 4], [b + 1, b + 2, b + 4, b + 5]);
  return areas;
}
const AREAS = covered();
const NUMBERS = range(0, 36).map(String);

const judge = (cards) => ({ winning: String(cards[0]) });

module.exports = {
  key: 'roulette',
  title: 'Roulette',
  namespace: '/roulette',
  timerEvent: 'roulette_timer',
  statusEvent: 'roulette_status',
  api: 'Roulette',
  resultApi: 'roulette',
  cardRound: 'animal_roulette_id',
  sides: AREAS.map((_, code) => String(code)),
  winnings: NUMBERS,
  refuseCode: 402,
  resultSeconds: 18,
  statusWhileDecided: true,
  gameFields: ['winning'],
  historyFields: ['card1', 'card2', 'card3', 'winning'],
  open: () => ({}),
  deal(random) {
    const cards = [String(random.int(0, 36))];
    return { cards, values: judge(cards) };
  },
  parseCards(list) {
    if (!Array.isArray(list) || list.length !== 1 || !NUMBERS.includes(String(list[0]))) throw new Error('cards must hold one number from 0 to 36');
    return list.map(String);
  },
  judge,
  payout: (bet, { winning }) => {
    const numbers = AREAS[Number(bet)];
    return numbers && numbers.includes(Number(winning)) ? Math.floor(36 / numbers.length) : 0;
  },
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: String(p.online),
    online_users: [], last_bet: [], tiger_amount: 0, snake_amount: 0, shark_amount: 0, fox_amount: 0, cheetah_amount: 0,
    bear_amount: 0, whale_amount: 0, lion_amount: 0, last_winning: p.history, code: 200,
  }),
  AREAS,
};
