'use strict';
// Ludo: the room relay every device plays through, and the operator's
// tables, entries and prizes.
const { Relay } = require('./relay');
const { Tables } = require('./tables');
const rest = require('./rest');

module.exports = {
  name: 'ludo',
  register(family) {
    let relay = null;
    const nsp = family.namespace('/ludo_rooms', (socket) => relay.connect(socket));
    relay = new Relay(family.ctx, nsp);
    nsp.use((socket, next) => relay.authenticate(socket, next));
    const tables = new Tables(family.ctx, relay);
    rest.register(family, tables);
    family.onReset(() => {
      relay.reset();
      tables.reset();
    });
  },
};
