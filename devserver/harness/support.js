'use strict';
// Shared pieces of the server tests: start and stop servers, post forms over
// fresh connections, talk to the control endpoint and to Socket.IO.
const http = require('node:http');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { createServer } = require('../lib/server');

const MAIN = path.join(__dirname, '..', 'main.js');

// Starts main.js; resolves once its ready line is read.
function spawnServer(args = []) {
  const child = spawn(process.execPath, [MAIN, '--port', '0', '--stdin-lifeline', ...args], {
    stdio: ['pipe', 'pipe', 'ignore'],
  });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) resolve({ child, exited, stdout: () => out, ready: JSON.parse(out.split('\n')[0]) });
    });
    child.once('exit', (code) => reject(new Error(`server exited early with ${code}`)));
  });
}

async function startServer(options = {}) {
  const server = await createServer({ control: true, quiet: true, ...options });
  return { ...server, base: `http://127.0.0.1:${server.port}`, socketBase: `http://127.0.0.1:${server.socketPort}` };
}

const encode = (pairs) => pairs.map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(v)}`).join('&');

// One request on its own connection, never retried. Rejects when the connection fails.
// A header given as undefined is left out.
function request(base, method, p, { body = '', headers = {}, timeout = 0 } = {}) {
  const sent = Object.fromEntries(Object.entries(headers).filter(([, v]) => v !== undefined));
  return new Promise((resolve, reject) => {
    const req = http.request(`${base}${p}`, { method, agent: false, headers: { 'Content-Length': Buffer.byteLength(body), ...sent } }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (c) => (text += c));
      res.on('end', () => resolve({ status: res.statusCode, text, json: () => JSON.parse(text) }));
      res.on('error', reject);
    });
    req.on('error', reject);
    if (timeout) req.setTimeout(timeout, () => req.destroy(new Error('timed out')));
    req.end(body);
  });
}

// A form post to the API base; socketApi posts to the socket server's base.
function postForm(base, server, p, pairs, headers) {
  return request(base, 'POST', p, {
    body: encode(pairs),
    headers: { Token: server.ctx.config.token, 'Content-Type': 'application/x-www-form-urlencoded', ...headers },
  });
}
const api = (server, p, pairs = [], headers = {}) => postForm(server.base, server, p, pairs, headers);
const socketApi = (server, p, pairs = [], headers = {}) => postForm(server.socketBase, server, p, pairs, headers);

async function control(base, action, body) {
  const res = await request(base, body === undefined ? 'GET' : 'POST', `/__control/${action}`, {
    body: body === undefined ? '' : JSON.stringify(body),
    headers: { 'Content-Type': 'application/json' },
  });
  return { status: res.status, body: res.status === 404 ? null : res.json() };
}

async function login(server) {
  const { mobile, password } = server.ctx.config;
  const reply = (await api(server, '/api/User/login', [['mobile', mobile], ['password', password]])).json();
  return reply.user_data[0];
}

// Socket.IO over the long-polling transport of Engine.IO 4.
class PollingSocket {
  constructor(base) {
    this.url = `${base}/socket.io/?EIO=4&transport=polling`;
  }

  async open(namespace, auth) {
    const res = await request(this.url, 'GET', '');
    this.sid = JSON.parse(res.text.slice(1)).sid;
    this.url += `&sid=${this.sid}`;
    await this.send(`40${namespace},${auth ? JSON.stringify(auth) : ''}`);
  }

  send(packet) {
    return request(this.url, 'POST', '', { body: packet, headers: { 'Content-Type': 'text/plain;charset=UTF-8' } });
  }

  async poll() {
    const res = await request(this.url, 'GET', '');
    return res.status === 200 ? res.text.split('\x1e') : [`http ${res.status}`];
  }

  emit(namespace, event, ...args) {
    return this.send(`42${namespace},${JSON.stringify([event, ...args])}`);
  }

  // Polls until a packet matches and returns it; packets that came after it in
  // the same poll wait for the next call.
  async until(match) {
    this.pending ??= [];
    for (;;) {
      while (this.pending.length) {
        const packet = this.pending.shift();
        if (match(packet)) return packet;
      }
      this.pending = await this.poll();
    }
  }

  // The next event of the namespace that `match(name, ...args)` accepts (any, without
  // one), as [name, ...args].
  async event(namespace, match = () => true) {
    const prefix = `42${namespace},`;
    const args = (p) => JSON.parse(p.slice(prefix.length));
    return args(await this.until((p) => p.startsWith(prefix) && match(...args(p))));
  }
}

module.exports = { spawnServer, startServer, request, api, socketApi, control, login, encode, PollingSocket };
