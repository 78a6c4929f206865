'use strict';
// What clients sent, in arrival order, for the control endpoint.

class Recorder {
  constructor() {
    this.clear();
  }

  clear() {
    this.requests = [];
    this.emits = [];
    this.seq = 0;
  }

  // base: 'api' or 'socket', the one of the operator's two bases that the request reached.
  request(base, method, path, headers, fields) {
    const record = { seq: ++this.seq, at: Date.now(), base, method, path, headers: { ...headers }, fields, moved: false };
    this.requests.push(record);
    return record;
  }

  // Posts that moved money and arrived again with the same path and fields
  // within ms of the first: what a client that resends a call leaves behind.
  doubles(ms) {
    const last = new Map();
    const out = [];
    for (const r of this.requests) {
      if (r.method !== 'POST' || !r.moved) continue;
      const key = `${r.base} ${r.path.toLowerCase()} ${JSON.stringify(r.fields)}`;
      const before = last.get(key);
      if (before && r.at - before.at <= ms) out.push({ first: before.seq, again: r.seq, base: r.base, path: r.path });
      last.set(key, r);
    }
    return out;
  }

  emit(namespace, event, args) {
    this.emits.push({ seq: ++this.seq, namespace, event, args });
  }
}

module.exports = { Recorder };
