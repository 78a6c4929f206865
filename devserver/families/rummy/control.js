'use strict';
// Test rigging of the rummy tables: a stacked next deal, scripted bot turns,
// refused emits, a countdown ended now, a player left out of his own seat
// rows, and a fresh start.
const { checkStack } = require('./deal');
const moves = require('./moves');

const STEP_KEYS = new Set(['take', 'drop', 'declare', 'pack', 'idle']);

// A player's table in whichever engine seats him; a table id names a point table.
function tableFor(engines, { user_id, table_id }) {
  const table = table_id !== undefined
    ? engines[0].tables.get(String(table_id))
    : engines.map((e) => e.tableOf(user_id)).find(Boolean);
  if (!table) throw new Error(`no rummy table for ${JSON.stringify({ user_id, table_id })}`);
  return table;
}

// The stacked deals and forced refusals are shared: the engine that next
// deals to that player, or answers that emit, takes them.
function register(family, engines) {
  const { ctx } = family;
  const [engine] = engines;
  const share = () => {
    for (const e of engines) Object.assign(e, { stacks: engine.stacks, refusals: engine.refusals, watching: engine.watching });
  };
  share();
  family.control('rummy-stack', ({ user_id, cards, hands = {}, joker, deck }) => {
    if (!ctx.accounts.byId(user_id)) throw new Error(`no user ${user_id}`);
    const all = cards === undefined ? hands : { ...hands, [user_id]: cards };
    engine.stacks.set(String(user_id), checkStack({ hands: all, joker, deck }));
  });
  family.control('rummy-script', ({ user_id, moves: steps }) => {
    if (!Array.isArray(steps) || steps.some((s) => !s || Object.keys(s).some((k) => !STEP_KEYS.has(k)))) {
      throw new Error(`moves must be a list of turns with keys ${[...STEP_KEYS].join(', ')}`);
    }
    const table = tableFor(engines, { user_id });
    const own = table.seatOf(user_id);
    const bot = own?.bot ? own : table.occupied().find((s) => s.bot);
    if (!bot) throw new Error('no bot at that table');
    bot.bot.script.push(...steps);
    return { ok: true, bot_id: bot.userId };
  });
  family.control('rummy-refuse', ({ event, user_id, message, code = 406 }) => {
    if (typeof event !== 'string' || !event) throw new Error('event is required');
    engine.refusals.push({ event, user_id: user_id === undefined ? null : String(user_id), message, code: Number(code) });
  });
  // A player the table no longer seats but still answers, as a pool table
  // does: his status replies leave his own seat row out.
  family.control('rummy-watching', ({ user_id, on = true }) => {
    const table = tableFor(engines, { user_id });
    if (on) engine.watching.add(String(user_id));
    else engine.watching.delete(String(user_id));
    table.trigger();
    return { ok: true, table_id: table.id };
  });
  family.control('rummy-end-turn', (body) => {
    const table = tableFor(engines, body);
    const { game } = table;
    if (game.phase === 'hold') moves.commit(table.rummy, table);
    else if (table.countdown) {
      const { done } = table.countdown;
      table.stopCount();
      done();
    } else throw new Error(`nothing is counting down at table ${table.id}`);
    return { ok: true, table_id: table.id, game_id: table.game.id, game_status: table.game.status, phase: table.game.phase };
  });
  family.control('rummy-totals', (body) => {
    const table = tableFor(engines, body);
    if (!table.variant.setTotals) throw new Error(`the ${table.variant.key} tables keep no totals`);
    if (!body.totals || typeof body.totals !== 'object') throw new Error('totals must map user ids to points');
    table.variant.setTotals(table, body.totals);
    table.trigger();
    return { ok: true, table_id: table.id };
  });
  family.control('rummy-reset', () => {
    for (const e of engines) e.reset(e.seed);
    share();
  });
  return { share };
}

module.exports = { register };
