'use strict';
// Game families add themselves here: each is a module in families/ (a file, or
// a folder with index.js) exporting { name, register(family) }.
const fs = require('node:fs');
const path = require('node:path');
const express = require('express');
const { redactValue } = require('./log');

const BASES = ['api', 'socket'];
const SESSION_FIELDS = { user: 'user_id', profile: 'id' };
const EXPIRED = { code: 411, message: 'Session expired, please login again' };

function loadFamilies(dir) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .filter((e) => (e.isFile() && e.name.endsWith('.js')) || (e.isDirectory() && fs.existsSync(path.join(dir, e.name, 'index.js'))))
    .map((e) => e.name)
    .sort()
    .map((name) => require(path.join(dir, name)));
}

class Registry {
  constructor(ctx) {
    this.ctx = ctx;
    this.router = express.Router();
    this.namespaces = new Map();
    this.controls = new Map();
    this.resets = [];
  }

  add(module) {
    const family = {
      ctx: this.ctx,
      post: (p, handler, opts) => this.route('post', p, handler, opts),
      get: (p, handler, opts) => this.route('get', p, handler, opts),
      namespace: (name, onConnection) => this.namespace(name, onConnection),
      // A web page opened outside the app, under the API base: handler(req) returns its HTML.
      page: (p, handler) => this.router.get(`/${p.replace(/^\/+/, '')}`, (req, res, next) => (
        req.base === 'api' ? res.type('html').send(handler(req)) : next())),
      control: (action, handler) => this.controls.set(action, handler),
      onReset: (fn) => this.resets.push(fn),
    };
    module.register(family);
  }

  // handler(form, { user, fields, req }) returns the reply record (or a promise of it).
  // opts.session: 'user' (user_id + token) or 'profile' (id + token); opts.appToken: false
  // for the few calls made without the application token. opts.base: 'api' (the
  // default) or 'socket', the one base that serves the call; on the other it is
  // not found, as on an operator whose two bases are different servers.
  route(method, p, handler, { session = null, appToken = true, base = 'api' } = {}) {
    const { ctx } = this;
    if (!BASES.includes(base)) throw new Error(`unknown base ${base} for ${p}`);
    this.router[method](`/${p.replace(/^\/+/, '')}`, async (req, res, next) => {
      if (req.base !== base) return next();
      try {
        if (appToken && req.get('token') !== ctx.config.token) {
          return res.status(401).json({ code: 401, message: 'Invalid application token' });
        }
        let user = null;
        if (session) {
          user = ctx.accounts.session(req.form[SESSION_FIELDS[session]], req.form.token);
          if (!user) return res.json(EXPIRED);
        }
        res.json(await handler(req.form, { user, fields: req.fields, req }));
      } catch (err) {
        next(err);
      }
    });
  }

  namespace(name, onConnection) {
    const { ctx } = this;
    const nsp = ctx.io.of(name);
    this.namespaces.set(name, nsp);
    // Events to a room or the whole namespace, and to one socket, pass the mutator.
    const broadcast = nsp.adapter.broadcast.bind(nsp.adapter);
    nsp.adapter.broadcast = (packet, opts) => {
      const [event, ...args] = packet.data ?? [];
      if (typeof event === 'string') packet = { ...packet, data: [event, ...ctx.mutator.eventArgs(name, args)] };
      return broadcast(packet, opts);
    };
    nsp.on('connection', (socket) => {
      ctx.log('socket connect', name, socket.id);
      socket.onAny((event, ...args) => {
        ctx.recorder.emit(name, event, args);
        ctx.log('emit', name, event, JSON.stringify(redactValue(args)));
      });
      socket.on('disconnect', (reason) => ctx.log('socket disconnect', name, socket.id, reason));
      const emit = socket.emit.bind(socket);
      socket.emit = (event, ...args) => emit(event, ...ctx.mutator.eventArgs(name, args));
      onConnection(socket);
    });
    return nsp;
  }

  reset() {
    for (const fn of this.resets) fn();
  }
}

module.exports = { Registry, loadFamilies, EXPIRED };
