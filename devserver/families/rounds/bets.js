'use strict';
// Bets of the timed rounds: placing one, paying a decided round out through
// the ledger, and the player's result of a round.
const { stamp } = require('../../lib/dates');

const refuse = (message, code = 406) => ({ message, code });

function placeBet(engine, user, form) {
  const { row, round, ctx } = engine;
  if (engine.forcedReply) {
    // A reply that a test asked for: the bet is not placed.
    const reply = engine.forcedReply;
    engine.forcedReply = null;
    return reply;
  }
  const code = row.refuseCode ?? 406;
  if (engine.phase !== 'betting' || String(form.game_id ?? '') !== round.id) return refuse('Betting is closed for this round', code);
  if (!row.sides.includes(form.bet)) return refuse('Please choose a valid bet', code);
  const paise = ctx.money.parse(form.amount);
  if (!paise) return refuse('Please enter a valid amount', code);
  const after = ctx.ledger.post(user.id, -paise, `${row.title} bet on ${form.bet}, round ${round.id}`, null,
    { game: row.key, round: round.id, bet: form.bet });
  if (!after) return refuse('Insufficient balance', code);
  const bet = {
    id: engine.nextBetId++, user_id: user.id, bet: form.bet, amount: paise, entry: ctx.ledger.entries.length, added_date: stamp(),
  };
  round.bets.push(bet);
  return { message: 'Bet placed successfully', bet_id: bet.id, wallet: ctx.money.toText(after.wallet), code: 200 };
}

// Pays every player of the decided round; returns user id -> { bet, win } in paise.
function settle(engine, round) {
  const { row, ctx } = engine;
  const byUser = new Map();
  for (const b of round.bets) {
    const r = byUser.get(b.user_id) ?? { bet: 0, win: 0 };
    const win = Math.round(b.amount * row.payout(b.bet, round.values));
    r.bet += b.amount;
    r.win += win;
    const stake = ctx.ledger.entries[b.entry - 1];
    if (stake?.play) stake.play.win = win;
    byUser.set(b.user_id, r);
  }
  for (const [userId, r] of byUser) {
    if (r.win > 0) ctx.ledger.post(userId, r.win, `${row.title} win, round ${round.id}`, 'winning');
  }
  return byUser;
}

// 101 no bet in the round, 102 paid at least the stake back, 103 lost.
function result(engine, user, gameId) {
  const id = String(gameId ?? '');
  const reply = (bet, win, message, code) => ({
    win_amount: win / 100, bet_amount: bet / 100, diff_amount: Math.max(0, bet - win) / 100, message, code,
  });
  if (engine.phase === 'betting' && engine.round.id === id && engine.round.bets.some((b) => b.user_id === user.id)) {
    return { message: 'The result of this round is not declared yet', code: 406 };
  }
  const r = engine.results.get(id)?.get(user.id);
  if (!r) return reply(0, 0, 'No bet placed in this round', 101);
  if (r.win > 0 && r.win >= r.bet) return reply(r.bet, r.win, 'You won', 102);
  return reply(r.bet, r.win, 'You lost', 103);
}

// Takes back the player's bets on the open round; returns the stake refunded in paise.
function cancelBets(engine, user) {
  const { round, ctx, row } = engine;
  if (engine.phase !== 'betting') return null;
  const mine = round.bets.filter((b) => b.user_id === user.id);
  round.bets = round.bets.filter((b) => b.user_id !== user.id);
  for (const b of mine) {
    ctx.ledger.reverse(b.entry, `${row.title} bet cancelled, round ${round.id}`);
    const stake = ctx.ledger.entries[b.entry - 1];
    if (stake?.play) stake.play.cancelled = true;
  }
  return mine.reduce((a, b) => a + b.amount, 0);
}

module.exports = { placeBet, settle, result, cancelBets };
