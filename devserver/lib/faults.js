'use strict';
// Faults armed through the control endpoint, applied to the next matching requests.
const { encodeFlatPng } = require('./png');

const KINDS = ['delay', 'drop', 'http500', 'badjson', 'cut', 'longtext', 'hugepicture', 'answer'];
// A text just under the client's reply cap, and a picture of few bytes and many pixels.
const LONG_TEXT = 15 * 1024 * 1024;
const HUGE_SIDE = 5600;

class Faults {
  constructor() {
    this.reset();
  }

  reset() {
    this.armed = [];
    this.hanging = new Set();
  }

  // A path ending in "/*" matches every path below it.
  arm({ path, kind, ms = 0, count = 1, size = LONG_TEXT, side = HUGE_SIDE, body }) {
    if (!KINDS.includes(kind)) throw new Error(`fault kind must be one of ${KINDS.join(', ')}`);
    if (typeof path !== 'string' || !path) throw new Error('fault needs a path or "*"');
    const n = Number(count);
    if (!Number.isInteger(n) || n < 1) throw new Error('fault count must be a positive integer');
    const within = (value, most) => Number.isInteger(value) && value >= 1 && value <= most;
    if (!within(size, 32 * 1024 * 1024) || !within(side, 20000)) throw new Error('fault size or side out of range');
    if (kind === 'answer' && (!body || typeof body !== 'object')) throw new Error('an answer fault needs a JSON body');
    const normal = path === '*' ? '*' : `/${path.replace(/^\/+/, '')}`.toLowerCase();
    this.armed.push({ path: normal, kind, ms: Number(ms) || 0, count: n, size, side, body });
  }

  // The fault for this request, if one is armed for its path; uses up one count.
  take(path) {
    const p = path.toLowerCase();
    const fault = this.armed.find(
      (f) => f.path === '*' || f.path === p || (f.path.endsWith('/*') && p.startsWith(f.path.slice(0, -1))),
    );
    if (!fault) return null;
    if (--fault.count === 0) this.armed.splice(this.armed.indexOf(fault), 1);
    return fault;
  }

  // Applies the fault; calls next() when the request is to be handled at all.
  apply(fault, req, res, next) {
    switch (fault.kind) {
      case 'delay':
        return setTimeout(next, fault.ms);
      case 'drop':
        this.hanging.add(req.socket);
        return req.socket.once('close', () => this.hanging.delete(req.socket));
      case 'http500':
        return res.status(500).json({ code: 500, message: 'Internal Server Error' });
      case 'badjson': {
        const send = res.send.bind(res);
        res.send = (body) => {
          const text = typeof body === 'string' ? body : Buffer.isBuffer(body) ? body.toString() : JSON.stringify(body);
          res.type('application/json');
          return send(text.slice(0, Math.floor(text.length / 2)) || '{');
        };
        return next();
      }
      case 'longtext':
        // Answered at once, as a refusal or notice whose message runs on.
        return res.json({ code: 200, message: 'a'.repeat(fault.size) });
      case 'hugepicture':
        this.pictures ??= new Map();
        if (!this.pictures.has(fault.side)) this.pictures.set(fault.side, encodeFlatPng(fault.side, fault.side, [200, 60, 40, 255]));
        return res.type('image/png').send(this.pictures.get(fault.side));
      case 'answer':
        // Whatever a hostile operator would say, and nothing is handled.
        return res.status(200).json(fault.body);
      case 'cut':
        // The request is handled, so its effects happen, but no reply leaves.
        res.end = () => req.socket.destroy();
        res.write = () => req.socket.destroy();
        return next();
      default:
        return next();
    }
  }
}

module.exports = { Faults, KINDS };
