'use strict';
// The crash game's calls: bets, cancels and cash-outs go to the socket server's
// base with the game's own header token; the crash points and the bet lists to
// the API base with the application token.
const { stamp } = require('../../lib/dates');
const { createRandom } = require('../../lib/random');
const { CrashEngine, multiplierAt } = require('./crash');

const refuse = (message) => ({ message, code: 406 });
// The multiplier a cash-out may claim beyond the server's own: one hundredth,
// for the rounding of what the player saw.
const TOLERANCE = 0.01;

function register(family) {
  const { ctx } = family;
  const nsp = family.namespace('/aviator', (socket) => {
    socket.on('Game', () => {
      socket.emit('Game', { time: 0, game_id: 0, sec: 0 });
      socket.emit('next_game_id', engine.upcoming.id);
    });
  });
  const engine = new CrashEngine(ctx, createRandom(0), nsp);
  const { money, ledger } = ctx;
  const wallet = (user) => ({ id: user.id, name: user.name, wallet: ledger.balance(user.id).wallet / 100 });

  // The crash token is the whole check of these calls: the application token
  // is not sent with them.
  const crashCall = (p, handler) => family.post(p, (form, args) => {
    if (args.req.get('token') !== ctx.config.aviatorToken) return { code: 401, message: 'Invalid token' };
    return handler(form, args);
  }, { session: 'user', appToken: false, base: 'socket' });

  crashCall('api/aviator/place_bet', (form, { user }) => {
    if (String(form.game_id ?? '') !== engine.upcoming.id) return refuse('Please wait for the next round');
    if (!/^\d{1,9}$/.test(String(form.amount ?? '')) || Number(form.amount) <= 0) return refuse('Please enter a valid amount');
    const paise = Number(form.amount) * 100;
    const round = engine.upcoming;
    const after = ledger.post(user.id, -paise, `Aviator bet, round ${round.id}`, null, { game: 'aviator', round: round.id, bet: '0' });
    if (!after) return refuse('Insufficient balance');
    const bet = { id: engine.nextBetId++, user_id: user.id, name: user.name, avatar: user.profile_pic, amount: paise, win: 0,
      settled: false, entry: ledger.entries.length, added_date: stamp() };
    round.bets.push(bet);
    return {
      result: { id: bet.id, dragon_tiger_id: round.id, user_id: user.id, bet: 0, amount: Number(form.amount), winning_amount: 0,
        user_amount: 0, comission_amount: 0, added_date: bet.added_date },
      code: 200, message: 'Bet placed successfully',
    };
  });

  const findBet = (round, user, betId) => round?.bets.find((b) => b.id !== 0 && String(b.id) === String(betId ?? '') && b.user_id === user.id);

  crashCall('api/aviator/cancelBet', (form, { user }) => {
    const bet = findBet(engine.upcoming, user, form.bet_id);
    if (!bet) return refuse('This bet can no longer be cancelled');
    const round = engine.upcoming;
    round.bets = round.bets.filter((b) => b !== bet);
    ledger.reverse(bet.entry, `Aviator bet cancelled, round ${round.id}`);
    ledger.entries[bet.entry - 1].play.cancelled = true;
    return { message: 'Bet cancelled', data: wallet(user), code: 200 };
  });

  crashCall('api/aviator/redeem', (form, { user }) => {
    // Settled by the bet alone: the client sends the id of the round that bets
    // go to now, which is not the one flying.
    const round = engine.flying;
    const bet = engine.phase === 'flying' ? findBet(round, user, form.bet_id) : null;
    if (!bet || bet.settled) return refuse('This flight is over');
    const claimed = Number(form.amount);
    const reached = multiplierAt(round.time, round.sec, engine.elapsed());
    if (!(claimed >= 1) || claimed > Math.min(round.time, reached) + TOLERANCE) return refuse('Invalid cash out');
    const win = Math.round(bet.amount * claimed);
    Object.assign(bet, { settled: true, win, out: claimed });
    ledger.entries[bet.entry - 1].play.win = win;
    ledger.post(user.id, win, `Aviator cash out at ${claimed}x, round ${round.id}`, 'winning');
    return { code: 200, data: wallet(user), user_winning_amt: win / 100, admin_winning_amt: 0, message: 'Cash out successful' };
  });

  // The crash points are asked for with a doubled slash inside the path.
  family.post('api//User/aviatorHistory', (form) => {
    const limit = Math.max(1, Math.min(30, Number(form.limit) || 10));
    return {
      game_data: engine.crashes.slice(0, limit).map((c) => ({
        id: c.id, dragon_tiger_id: c.id, aviator_id: c.id, user_id: '', bet: '0', bet_status: '1', amount: '0', winning_amount: '0',
        user_amount: '0', comission_amount: '0', minus_unutilized_wallet: '0', minus_winning_wallet: '0', minus_bonus_wallet: '0',
        added_date: stamp(), status: '1', blast_time: c.time.toFixed(2), name: '',
      })),
      code: 200,
    };
  }, { session: 'user' });

  // Everyone's bets on the flight now on or just over, and on the next one.
  family.post('api/User/aviator_GameHistory', () => {
    const bets = [...(engine.phase === 'flying' ? engine.flying.bets : engine.settled), ...engine.upcoming.bets].reverse();
    return {
      game_data: bets.map((b, i) => ({
        id: String(b.id || 9000 + i), dragon_tiger_id: '', user_id: b.user_id, bet: '0', bet_status: b.settled ? '1' : '0',
        amount: money.toText(b.amount), winning_amount: money.toText(b.win), user_amount: money.toText(b.win),
        comission_amount: '0.00', added_date: b.added_date, status: b.settled ? '1' : '0', name: b.name, avatar: b.avatar,
      })),
      code: 200,
    };
  }, { session: 'user' });

  family.control('crash-outcome', (body) => engine.force(body));
  family.control('crash-clock', ({ to }) => {
    engine.jump(to);
    return { ok: true, round: engine.flying.id, next: engine.upcoming.id };
  });
  return engine;
}

module.exports = { register };
