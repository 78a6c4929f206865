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

  request(method, path, headers, fields) {
    this.requests.push({ seq: ++this.seq, method, path, headers: { ...headers }, fields });
  }

  emit(namespace, event, args) {
    this.emits.push({ seq: ++this.seq, namespace, event, args });
  }
}

module.exports = { Recorder };
