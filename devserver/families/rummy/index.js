'use strict';
// Rummy tables: one engine per variant, which says how a game scores and
// ends. Point rummy runs on "/rummy" with the private tables, deal rummy on
// "/rummy_deal", pool rummy on "/rummy_pool", the tournaments on
// "/rummy_tournament" with their list. Test rigging reaches every engine.
const { RummyEngine } = require('./engine');
const { bind } = require('./events');
const { statusReply } = require('./status');
const seating = require('./seating');
const control = require('./control');
const point = require('./variants/point');
const deal = require('./variants/deal');
const pool = require('./variants/pool');
const tournament = require('./variants/tournament');
const { Tournaments } = require('./tournaments');

const seedFor = (seed) => (Number(seed) * 2246822519 + 7) >>> 0;

function mount(family, variant) {
  let engine = null;
  const nsp = family.namespace(variant.namespace, (socket) => bind(engine, socket, variant.seating ?? seating));
  engine = new RummyEngine(family.ctx, variant, nsp);
  family.post(variant.statusPath, (f, { user }) => {
    const id = String(f.table_id ?? '');
    const table = id ? engine.tables.get(id) : engine.tableOf(user.id);
    if (!table || !table.seatOf(user.id)) return { message: 'You are not at this table', code: 403 };
    return statusReply(engine, table, user.id);
  }, { session: 'user', base: variant.statusBase ?? 'api' });
  return engine;
}

module.exports = {
  name: 'rummy',
  register(family) {
    const { ctx } = family;
    const engines = [point, deal, pool, tournament].map((variant) => mount(family, variant));
    seating.register(family, engines[0]);
    const tournaments = new Tournaments(ctx, engines[3]);
    tournaments.register(family);
    const rigging = control.register(family, engines);
    family.onReset(() => {
      tournaments.reset();
      for (const engine of engines) {
        engine.seed = seedFor(ctx.config.seed);
        engine.reset(engine.seed);
      }
      rigging.share();
    });
  },
};
