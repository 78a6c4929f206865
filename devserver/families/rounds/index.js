'use strict';
// The timed betting rounds: one engine per game, each game a row with small
// hooks in games/. Every outcome, payout and balance is decided here.
const { createRandom } = require('../../lib/random');
const { RoundEngine } = require('./engine');
const { placeBet, result } = require('./bets');
const dragonTigerExtras = require('./dragon_tiger_extras');
const crashBets = require('./crash_bets');

const colourCalls = require('./color_calls');

// A game file holds one row, or (the colour rooms) several.
const GAMES = ['andar_bahar', 'dragon_tiger', 'baccarat', 'jackpot_teen_patti', 'red_black', 'color_wheel', 'color_rooms',
  'head_tail', 'seven_up_down', 'jhandi_munda', 'animal_roulette', 'car_roulette', 'roulette']
  .flatMap((g) => require(`./games/${g}`));
const MOST_BOTS = 20;

const seedFor = (seed, i) => (Number(seed) * 2654435761 + (i + 1) * 40503) >>> 0;
// Seed slots: the five card games, the local round, the crash game, then the
// colour and wheel games, so that adding a game changes no seeded outcome of another.
const LOCAL_SEED = 5;
const CRASH_SEED = 6;
const gameSeed = (i) => (i < LOCAL_SEED ? i : i + 2);

function lookup(map, game) {
  const found = map.get(game);
  if (!found) throw new Error(`no timed game ${game}; one of ${[...map.keys()].join(', ')}`);
  return found;
}

module.exports = {
  name: 'rounds',
  register(family) {
    const { ctx } = family;
    const engines = new Map();
    const dealers = new Map();
    GAMES.forEach((row) => {
      let engine = null;
      // Timer requests go unanswered: an answer would reopen betting on the
      // tables that open it on every timer event.
      const nsp = family.namespace(row.namespace, (socket) => engine.greet(socket));
      engine = new RoundEngine(row, ctx, createRandom(0), nsp);
      engines.set(row.key, engine);
      dealers.set(row.key, engine.dealer);
      if (row.room) colourCalls.register(family, engine);
    });
    // Games may share a path (the colour wheel and the 30-second room): the
    // round id, unique across games, tells whose bet or result is asked for.
    const byApi = new Map();
    for (const engine of engines.values()) byApi.set(engine.row.api, [...(byApi.get(engine.row.api) ?? []), engine]);
    for (const [api, shared] of byApi) {
      const opts = { session: 'user', base: shared[0].row.restBase ?? 'api' };
      const owner = (id) => shared.find((e) => e.round?.id === String(id ?? '') || e.results.has(String(id ?? ''))) ?? shared[0];
      family.post(`api/${api}/place_bet`, (f, { user }) => placeBet(owner(f.game_id), user, f), opts);
      const resultApi = shared[0].row.resultApi ?? api;
      family.post(`api/${resultApi}/get_result`, (f, { user }) => result(owner(f.game_id), user, f.game_id), opts);
    }
    const local = dragonTigerExtras.register(family, engines.get('dragon_tiger'), GAMES[1]);
    dealers.set('dragon_tiger_local', local.dealer);
    const crash = crashBets.register(family);

    family.onReset(() => {
      [...engines.values()].forEach((engine, i) => engine.reset(seedFor(ctx.config.seed, gameSeed(i))));
      local.reset(seedFor(ctx.config.seed, LOCAL_SEED));
      crash.reset(seedFor(ctx.config.seed, CRASH_SEED));
    });

    family.control('force-outcome', (body) => lookup(dealers, body.game).force(body));
    family.control('round-clock', ({ game, to }) => {
      const engine = lookup(engines, game);
      engine.jump(to);
      return { ok: true, round: engine.round.id, phase: engine.phase, seconds: engine.secondsLeft() };
    });
    family.control('force-reply', ({ game, code, message }) => {
      if (!Number.isInteger(code)) throw new Error('code must be a whole number');
      lookup(engines, game).forcedReply = { message: String(message ?? `Refused with ${code}`), code };
    });
    family.control('bot-count', ({ game, count }) => {
      if (!Number.isInteger(count) || count < 0 || count > MOST_BOTS) throw new Error(`count must be a whole number from 0 to ${MOST_BOTS}`);
      for (const engine of game === undefined ? engines.values() : [lookup(engines, game)]) engine.setBots(count);
    });
  },
};
