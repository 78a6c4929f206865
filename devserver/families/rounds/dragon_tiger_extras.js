'use strict';
// The further Dragon Tiger calls: the active round with the player's stakes,
// cancelling the player's bets of the open round, and the local round whose
// bets arrive all at once and are decided on arrival.
const { createRandom } = require('../../lib/random');
const { Dealer } = require('./dealer');
const { cancelBets } = require('./bets');
const { sideTotal, cardRecords } = require('./payload');

const refuse = (message) => ({ message, code: 406 });

// "[10,50,10]" to ["10", "50", "10"]; null when not such a list.
function list(text) {
  const m = /^\[([^\]]*)\]$/.exec(String(text ?? '').trim());
  return m && m[1].trim() !== '' ? m[1].split(',').map((s) => s.trim()) : null;
}

function register(family, engine, row) {
  const { ctx } = family;
  const { money, ledger } = ctx;
  const opts = { session: 'user' };
  const local = { dealer: new Dealer(row, createRandom(0)), nextId: 1 };
  local.reset = (seed) => {
    local.dealer.random.reseed(seed);
    local.dealer.forced = null;
    local.nextId = 1;
  };

  family.post('api/DragonTiger/get_active_game', (f, { user }) => {
    const { round } = engine;
    const mine = (side) => String(round.bets.filter((b) => b.user_id === user.id && b.bet === side)
      .reduce((a, b) => a + b.amount, 0) / 100);
    return {
      bot_user: engine.bots, message: 'Success',
      game_cards: engine.phase === 'result' ? cardRecords({ cardRound: 'ander_bahar_id' }, round) : [],
      online_users: [], online: round.online, last_bet: [], my_ander_bet: mine('0'), my_bahar_bet: mine('1'),
      ander_bet: sideTotal(round, '0'), bahar_bet: sideTotal(round, '1'), last_winning: engine.history, profile: [], code: 200,
    };
  }, opts);

  family.post('api/DragonTiger/cancel_bet', (f, { user }) => {
    const stake = cancelBets(engine, user);
    if (stake === null) return refuse('Betting is closed for this round');
    if (stake === 0) return refuse('You have no bet to cancel in this round');
    return { message: 'Your bets are cancelled', wallet: money.toText(ledger.balance(user.id).wallet), code: 200 };
  }, opts);

  family.post('api/DragonTigerLocalLogic/place_bet', (f, { user }) => {
    const amounts = list(f.amount)?.map(money.parse);
    const sides = list(f.bet);
    if (!amounts || !sides || amounts.length !== sides.length || amounts.some((a) => !a) || sides.some((s) => !row.sides.includes(s))) {
      return refuse('Please place a valid bet');
    }
    const stake = amounts.reduce((a, b) => a + b, 0);
    const id = local.nextId++;
    if (!ledger.post(user.id, -stake, `${row.title} local round ${id} bets`)) return refuse('Insufficient balance');
    const { cards, values } = local.dealer.deal({});
    const win = amounts.reduce((sum, a, i) => sum + Math.round(a * row.payout(sides[i], values)), 0);
    if (win > 0) ledger.post(user.id, win, `${row.title} local round ${id} win`, 'winning');
    return {
      message: 'Success', bet_id: id, card_dragon: cards[0], card_tiger: cards[1], winning: Number(values.winning),
      wallet: money.toText(ledger.balance(user.id).wallet), game_id: id, code: 200,
    };
  }, opts);

  return local;
}

module.exports = { register };
