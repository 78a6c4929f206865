'use strict';
// Seeded damage to replies and events, for the client's fault pass: missing
// fields, wrong types, empty and huge lists, cut-off text, hostile file names
// and markup. Codes stay as they are, so a reply still says what it was.
const { createRandom } = require('./random');

const HOSTILE_NAMES = ['../../../../etc/passwd', 'a/../../b.png', 'x\\..\\y.jpg', '%2e%2e%2fsecret', 'file:///etc/hosts', ''];
const MARKUP = ['<b>bold</b>', '<img src=x onerror=alert(1)>', '<font color="red">x</font>', '<a href="http://x">y</a>', '\u202Eevil', '\u0000'];
const KEEP = new Set(['code']);

function pictureKey(key) {
  return /pic|img|image|url|icon|logo|qr|banner|avatar/i.test(key);
}

class Mutator {
  constructor() {
    this.reset();
  }

  reset() {
    this.replies = null;
    this.events = null;
  }

  // `replies`: damage that many JSON replies; `events`: that many socket events
  // (on `namespace`, or every one with "*").
  arm({ seed = 1, replies = 0, events = 0, namespace = '*' }) {
    this.random = createRandom(Number(seed));
    this.replies = Number(replies) > 0 ? { left: Number(replies) } : null;
    this.events = Number(events) > 0 ? { left: Number(events), namespace } : null;
  }

  reply(text) {
    if (!this.replies || this.replies.left <= 0) return text;
    this.replies.left--;
    return this.text(text);
  }

  eventArgs(namespace, args) {
    const armed = this.events;
    if (!armed || armed.left <= 0 || (armed.namespace !== '*' && armed.namespace !== namespace)) return args;
    armed.left--;
    return args.map((arg) => (typeof arg === 'string' ? this.text(arg) : this.value(arg, '', 0)));
  }

  // JSON text stays JSON most of the time; now and then it is cut off.
  text(text) {
    const r = this.random;
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      return r.next() < 0.5 ? text.slice(0, r.int(0, text.length)) : text;
    }
    if (r.next() < 0.1) return text.slice(0, r.int(0, Math.max(0, text.length - 1)));
    return JSON.stringify(this.value(parsed, '', 0));
  }

  value(v, key, depth) {
    const r = this.random;
    if (KEEP.has(key)) return v;
    if (Array.isArray(v)) {
      const roll = r.next();
      if (roll < 0.08) return [];
      if (roll < 0.12 && v.length > 0) return Array.from({ length: 2000 }, () => v[0]);
      if (roll < 0.16) return r.pick([null, {}, 'list', 7]);
      return v.map((item) => this.value(item, key, depth + 1));
    }
    if (v && typeof v === 'object') {
      const out = {};
      for (const [k, item] of Object.entries(v)) {
        const roll = r.next();
        if (!KEEP.has(k) && roll < 0.06) continue;
        out[k] = this.value(item, k, depth + 1);
      }
      return out;
    }
    const roll = r.next();
    if (roll < 0.05) return null;
    if (roll < 0.1) return typeof v === 'string' ? Number(r.int(-1e6, 1e9)) : String(v) + r.pick(['x', '', ' ']);
    if (typeof v === 'string') {
      if (pictureKey(key) && roll < 0.3) return r.pick(HOSTILE_NAMES);
      if (roll < 0.14) return v.slice(0, r.int(0, v.length));
      if (roll < 0.18) return v + r.pick(MARKUP);
      if (roll < 0.19) return 'x'.repeat(100000);
    }
    if (typeof v === 'number' && roll < 0.14) return r.pick([-1, 0, 1e308, -0.5, 2 ** 53 + 1]);
    return v;
  }
}

module.exports = { Mutator };
