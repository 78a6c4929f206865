'use strict';
// Test rigging under /__control/, present only when the server runs with --control.
const express = require('express');
const money = require('./money');

function controlRouter(ctx, registry, resetAll) {
  const r = express.Router();
  r.use(express.json({ limit: '1mb' }));

  const run = (fn) => async (req, res) => {
    try {
      const result = await fn(req.body ?? {});
      res.json(result ?? { ok: true });
    } catch (err) {
      res.status(400).json({ ok: false, error: err.message });
    }
  };
  const action = (name, fn) => r.post(`/${name}`, run(fn));

  r.get('/requests', (req, res) => res.json(ctx.recorder.requests));
  r.get('/emits', (req, res) => res.json(ctx.recorder.emits));
  r.get('/doubles', (req, res) => res.json(ctx.recorder.doubles(Number(req.query.ms ?? 200))));
  r.get('/ledger', (req, res) => {
    if (!ctx.accounts.byId(req.query.user_id)) return res.status(400).json({ ok: false, error: 'no such user' });
    const b = ctx.ledger.balance(req.query.user_id);
    return res.json({ wallet: money.toText(b.wallet), entries: ctx.ledger.history(req.query.user_id).length });
  });
  action('clear', () => ctx.recorder.clear());
  action('fault', (b) => ctx.faults.arm(b));
  action('mutate', (b) => ctx.mutator.arm(b));
  r.get('/sockets', (req, res) => res.json(Object.fromEntries([...registry.namespaces].map(([n, nsp]) => [n, nsp.sockets.size]))));
  action('socket-fault', ({ namespace, kind }) => {
    const all = namespace === '*' ? [...registry.namespaces.values()] : [registry.namespaces.get(namespace)];
    if (!all.every(Boolean)) throw new Error(`no namespace ${namespace}`);
    if (!['cut', 'drop', 'garbage'].includes(kind)) throw new Error('socket fault kind must be cut, drop or garbage');
    for (const nsp of all) {
      if (kind === 'cut') nsp.disconnectSockets(true);
      else if (kind === 'garbage') for (const s of nsp.sockets.values()) s.conn.write('garbage{');
      // The link goes without a word from the namespace, as when the network is lost.
      else for (const s of [...nsp.sockets.values()]) s.conn.close();
    }
    return { ok: true, sockets: all.reduce((n, nsp) => n + nsp.sockets.size, 0) };
  });
  action('expire', ({ user_id }) => {
    if (!ctx.accounts.expire(user_id)) throw new Error(`no session for user ${user_id}`);
  });
  action('seat', ({ user_id, family, seated = true, ...table }) => {
    if (!ctx.accounts.byId(user_id)) throw new Error(`no user ${user_id}`);
    if (seated) ctx.seats.seat(user_id, family, table);
    else ctx.seats.leave(user_id, family);
  });
  // Funds a player, such as a freshly signed-up second player of a table.
  action('credit', ({ user_id, amount }) => {
    if (!ctx.accounts.byId(user_id)) throw new Error(`no user ${user_id}`);
    return ctx.ledger.post(user_id, ctx.money.parse(String(amount)), 'test credit', 'unutilized');
  });
  action('speed', ({ factor }) => ctx.clock.setSpeed(Number(factor)));
  action('reset', () => resetAll());
  // Actions that families add, such as forced outcomes.
  r.post('/:action', (req, res, next) => {
    const fn = registry.controls.get(req.params.action);
    return fn ? run(fn)(req, res) : next();
  });
  return r;
}

module.exports = { controlRouter };
