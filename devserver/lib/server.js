'use strict';
// The HTTP server: API routes of the families, pictures, pages, Socket.IO and
// (with --control) the control endpoint, all on one port.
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
  const server = http.createServer(app);
  ctx.io = new SocketServer(server, { serveClient: false });
  const registry = new Registry(ctx);

  const resetAll = () => {
    random.reseed(config.seed);
    for (const part of [ctx.accounts, ctx.ledger, ctx.seats, ctx.pictures, ctx.faults, ctx.mutator]) part.reset();
    ctx.clock.setSpeed(config.speed);
    ctx.seeded = seedPlayer(ctx);
    registry.reset();
  };

  if (config.control) app.use('/__control', controlRouter(ctx, registry, resetAll));
  app.use(pipeline(ctx));
  for (const family of [...loadFamilies(path.join(__dirname, '..', 'families')), ...(config.families ?? [])]) {
    registry.add(family);
  }
  app.use(registry.router);
  for (const folder of FOLDERS) {
    app.get(`/${folder}/:name`, (req, res, next) => {
      const picture = ctx.pictures.get(folder, req.params.name);
      if (!picture) return next();
      res.set('X-Content-Type-Options', 'nosniff').type(picture.type).send(picture.bytes);
    });
  }
  mountPages(app);
  app.use((req, res) => res.status(404).json({ code: 404, message: 'Not found' }));
  app.use((err, req, res, next) => {
    ctx.log('error', req.method, req.path, err.stack ?? err.message);
    res.status(500).json({ code: 500, message: 'Internal Server Error' });
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(config.port, config.host, resolve);
  });
  const { port } = server.address();
  const host = config.host.includes(':') ? `[${config.host}]` : config.host;
  config.baseUrl = `http://${host}:${port}/`;
  resetAll();

  const close = () => new Promise((resolve) => {
    ctx.clock.stopAll();
    ctx.io.close(() => resolve()); // also closes the HTTP server
    server.closeAllConnections(); // including requests left hanging by a fault
  });
  return { port, ctx, close };
}

module.exports = { createServer };
