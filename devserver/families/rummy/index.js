'use strict';
// Rummy tables: one engine, a variant for how a game scores and ends. Point
// rummy runs on "/rummy" with its status call and the private tables.
const { RummyEngine } = require('./engine');
const { bind } = require('./events');
const { statusReply } = require('./status');
const seating = require('./seating');
const control = require('./control');
const point = require('./variants/point');

const seedFor = (seed) => (Number(seed) * 2246822519 + 7) >>> 0;

module.exports = {
  name: 'rummy',
  register(family) {
    const { ctx } = family;
    let engine = null;
    const nsp = family.namespace(point.namespace, (socket) => bind(engine, socket, seating));
    engine = new RummyEngine(ctx, point, nsp);
    family.post(point.statusPath, (f, { user }) => {
      const id = String(f.table_id ?? '');
      const table = id ? engine.tables.get(id) : engine.tableOf(user.id);
      if (!table || !table.seatOf(user.id)) return { message: 'You are not at this table', code: 403 };
      return statusReply(engine, table, user.id);
    }, { session: 'user' });
    seating.register(family, engine);
    control.register(family, engine);
    family.onReset(() => {
      engine.seed = seedFor(ctx.config.seed);
      engine.reset(engine.seed);
    });
  },
};
