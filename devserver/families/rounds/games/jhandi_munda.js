'use strict';
// Jhandi Munda: six dice with the faces "1" heart, "2" spade, "3" diamond,
// "4" club, "5" face and "6" flag. A stake on a face pays one more than the
// number of dice that show it; winning is the face most dice show.
const FACES = ['1', '2', '3', '4', '5', '6'];
const DICE = 6;
const count = (cards, face) => cards.filter((c) => c === face).length;

function judge(cards) {
  const best = FACES.reduce((a, f) => (count(cards, f) > count(cards, a) ? f : a), FACES[0]);
  return { winning: best, faces: cards.join(',') };
}

module.exports = {
  key: 'jhandi_munda',
  title: 'Jhandi Munda',
  namespace: '/jhandi_munda',
  timerEvent: 'jhandi_munda_timer',
  statusEvent: 'jhandi_munda_status',
  api: 'JhandiMunda',
  cardRound: 'jhandi_munda_id',
  sides: FACES,
  winnings: FACES,
  statusWhileDecided: true,
  gameFields: ['winning'],
  historyFields: ['main_card', 'winning'],
  open: () => ({}),
  deal(random) {
    const cards = Array.from({ length: DICE }, () => random.pick(FACES));
    return { cards, values: judge(cards) };
  },
  parseCards(list) {
    if (!Array.isArray(list) || list.length !== DICE || !list.every((c) => FACES.includes(String(c)))) {
      throw new Error('cards must be six faces from "1" to "6"');
    }
    return list.map(String);
  },
  judge,
  payout: (bet, values) => {
    const shown = count(values.faces.split(','), bet);
    return shown > 0 ? shown + 1 : 0;
  },
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: p.online, online_users: [],
    heart_amount: p.total('1'), spade_amount: p.total('2'), diamond_amount: p.total('3'), club_amount: p.total('4'),
    face_amount: p.total('5'), flag_amount: p.total('6'), last_winning: p.history, code: 200,
  }),
};
