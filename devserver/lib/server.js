'use strict';
// The HTTP servers, one port for each of the operator's two bases. The API base
// serves the families' form calls, the pictures, the pages and (with --control)
// the control endpoint; the socket server's base serves Socket.IO and the few
// form calls that an operator answers there. Both run one express app: each
// request carries the base it reached, and a call asked of the other base is
// not found.
const http = require('node:http');
const path = require('node:path');
const express = require('express');
const { Server: SocketServer } = require('socket.io');
const { createRandom } = require('./random');
const { createClock } = require('./clock');
const { createLog } = require('./log');
const { Accounts } = require('./accounts');
const { Ledger } = require('./ledger');
const { Seats } = require('./seats');
const { Pictures, FOLDERS } = require('./pictures');
const { Recorder } = require('./recorder');
const { Faults } = require('./faults');
const { Mutator } = require('./mutate');
const { Registry, loadFamilies } = require('./registry');
const { controlRouter } = require('./control');
const { pipeline } = require('./pipeline');
const { mountPages } = require('./pages');
const { defaults } = require('./config');
const money = require('./money');

function seedPlayer(ctx) {
  const { config, accounts, ledger } = ctx;
  const account = accounts.create({
    name: 'Demo Player', mobile: config.mobile, password: config.password,
    email: 'demo.player@example.com', profilePic: 'avatar_3.png',
  });
  ledger.open(account.id, { unutilized: money.parse('8000'), winning: money.parse('1500'), bonus: money.parse('500') });
  return account;
}

async function createServer(options = {}) {
  const config = { ...defaults, ...options };
  const random = createRandom(config.seed);
  const ctx = {
    config, random, money,
    clock: createClock(config.speed),
    log: createLog(config.quiet),
    accounts: new Accounts(random),
    ledger: new Ledger(),
    seats: new Seats(),
    pictures: new Pictures(),
    recorder: new Recorder(),
    faults: new Faults(),
    mutator: new Mutator(),
  };
  const app = express();
  app.disable('x-powered-by');
  const reached = (base) => (req, res) => {
    req.base = base;
    app(req, res);
  };
  const servers = { api: http.createServer(reached('api')), socket: http.createServer(reached('socket')) };
  ctx.io = new SocketServer(servers.socket, { serveClient: false });
  const registry = new Registry(ctx);

  const resetAll = () => {
    random.reseed(config.seed);
    for (const part of [ctx.accounts, ctx.ledger, ctx.seats, ctx.pictures, ctx.faults, ctx.mutator]) part.reset();
    ctx.clock.setSpeed(config.speed);
    ctx.seeded = seedPlayer(ctx);
    registry.reset();
  };

  const onApi = (router) => (req, res, next) => (req.base === 'api' ? router(req, res, next) : next());
  if (config.control) app.use('/__control', onApi(controlRouter(ctx, registry, resetAll)));
  app.use(pipeline(ctx));
  for (const family of [...loadFamilies(path.join(__dirname, '..', 'families')), ...(config.families ?? [])]) {
    registry.add(family);
  }
  app.use(registry.router);
  const files = express.Router();
  for (const folder of FOLDERS) {
    files.get(`/${folder}/:name`, (req, res, next) => {
      const picture = ctx.pictures.get(folder, req.params.name);
      if (!picture) return next();
      res.set('X-Content-Type-Options', 'nosniff').type(picture.type).send(picture.bytes);
    });
  }
  mountPages(files);
  app.use(onApi(files));
  app.use((req, res) => res.status(404).json({ code: 404, message: 'Not found' }));
  app.use((err, req, res, next) => {
    ctx.log('error', req.method, req.path, err.stack ?? err.message);
    res.status(500).json({ code: 500, message: 'Internal Server Error' });
  });

  const listen = (server, port) => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, config.host, () => resolve(server.address().port));
  });
  const port = await listen(servers.api, config.port);
  const socketPort = await listen(servers.socket, config.socketPort).catch((err) => {
    servers.api.close();
    throw err;
  });
  const host = config.host.includes(':') ? `[${config.host}]` : config.host;
  config.baseUrl = `http://${host}:${port}/`;
  config.socketBaseUrl = `http://${host}:${socketPort}`;
  resetAll();

  const close = () => new Promise((resolve) => {
    ctx.clock.stopAll();
    let open = 2;
    const closed = () => --open || resolve();
    ctx.io.close(closed); // also closes the socket server's HTTP server
    servers.api.close(closed);
    // Including requests left hanging by a fault.
    for (const server of Object.values(servers)) server.closeAllConnections();
  });
  return { port, socketPort, ctx, close };
}

module.exports = { createServer };
