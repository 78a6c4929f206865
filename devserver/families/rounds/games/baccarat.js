'use strict';
// Baccarat with the usual drawing rules. Cards go out in dealing order: Player,
// Banker, Player, Banker, then the Player's third card and the Banker's third
// card when drawn. Areas: "0" Player, "1" Banker, "2" Tie, "3" Player Pair, "4" Banker Pair.
const { draw, rank } = require('../cards');

const points = (card) => (rank(card) >= 10 ? 0 : rank(card));
const total = (hand) => hand.reduce((sum, c) => sum + points(c), 0) % 10;

// Whether the Banker draws, given its total and the Player's third card (null: none).
function bankerDraws(banker, third) {
  if (third === null) return banker <= 5;
  const p = points(third);
  if (banker <= 2) return true;
  if (banker === 3) return p !== 8;
  if (banker === 4) return p >= 2 && p <= 7;
  if (banker === 5) return p >= 4 && p <= 7;
  if (banker === 6) return p === 6 || p === 7;
  return false;
}

// Plays the cards of `deck` in order; a deck that runs short stops the drawing.
function play(deck) {
  const cards = deck.slice(0, 4);
  const player = [cards[0], cards[2]];
  const banker = [cards[1], cards[3]];
  let next = 4;
  const natural = total(player) >= 8 || total(banker) >= 8;
  let third = null;
  if (!natural && total(player) <= 5 && next < deck.length) {
    third = deck[next++];
    player.push(third);
    cards.push(third);
  }
  if (!natural && bankerDraws(total(banker), third) && next < deck.length) {
    const card = deck[next++];
    banker.push(card);
    cards.push(card);
  }
  const [p, b] = [total(player), total(banker)];
  const pair = ([x, y]) => (rank(x) === rank(y) ? '1' : '0');
  return {
    cards,
    values: { winning: p > b ? '0' : b > p ? '1' : '2', player_pair: pair(player), banker_pair: pair(banker) },
  };
}

const PAIRS = { 3: 'player_pair', 4: 'banker_pair' };

function payout(bet, values) {
  if (PAIRS[bet]) return values[PAIRS[bet]] === '1' ? 12 : 0;
  if (bet === values.winning) return { 0: 2, 1: 1.95, 2: 9 }[bet];
  return values.winning === '2' ? 1 : 0; // a tie gives Player and Banker stakes back
}

module.exports = {
  key: 'baccarat',
  title: 'Baccarat',
  namespace: '/baccarat',
  timerEvent: 'baccarat_timer',
  statusEvent: 'baccarat_status',
  api: 'Baccarat',
  cardRound: 'baccarat_id',
  sides: ['0', '1', '2', '3', '4'],
  winnings: ['0', '1', '2'],
  crowd: { 2: 0.2, 3: 0.1, 4: 0.1 },
  gameFields: ['winning', 'player_pair', 'banker_pair'],
  historyFields: ['main_card', 'winning', 'player_pair', 'banker_pair'],
  open: () => ({ main_card: '' }),
  deal: (random) => play(draw(random, 6)),
  judge: (cards) => play(cards).values,
  payout,
  statusRecord: (p) => ({
    bot_user: p.bots, message: 'Success', game_data: p.game, game_cards: p.cards, online: p.online,
    player_amount: p.total('0'), banker_amount: p.total('1'), tie_amount: p.total('2'),
    player_pair_amount: p.total('3'), banker_pair_amount: p.total('4'), last_bet: [], last_winning: p.history, code: 200,
  }),
  play,
};
