'use strict';
// What the two ring games share: eight areas "1" to "8" round a ring of 24
// lights, light c standing for area ((c - 1) mod 8) + 1. game_cards[0].card
// is the light the chase stops on, one of the winner's three.
const AREAS = ['1', '2', '3', '4', '5', '6', '7', '8'];
const LIGHTS = 24;
const areaOfLight = (light) => String(((Number(light) - 1) % AREAS.length) + 1);

function ringGame({ totals, ...row }) {
  const judge = (cards) => ({ winning: areaOfLight(cards[0]) });
  return {
    ...row,
    sides: AREAS,
    winnings: AREAS,
    statusWhileDecided: true,
    gameFields: ['winning'],
    historyFields: ['card1', 'card2', 'card3', 'winning'],
    open: () => ({}),
    deal(random) {
      const cards = [String(random.int(1, LIGHTS))];
      return { cards, values: judge(cards) };
    },
    // A forced winner without cards still needs a light of its own.
    parseCards(list) {
      const ok = Array.isArray(list) && list.length === 1 && Number.isInteger(Number(list[0])) && list[0] >= 1 && list[0] <= LIGHTS;
      if (!ok) throw new Error(`cards must hold one light from 1 to ${LIGHTS}`);
      return list.map(String);
    },
    judge,
    payout: (bet, { winning }) => (bet === winning ? 8 : 0),
    statusRecord: (p) => ({
      bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: String(p.online),
      online_users: [], last_bet: [], ...Object.fromEntries(totals.map((key, i) => [key, p.total(AREAS[i])])),
      last_winning: p.history, code: 200,
    }),
  };
}

module.exports = { ringGame, areaOfLight, LIGHTS };
