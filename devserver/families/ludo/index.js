'use strict';
// Ludo: the room relay every device plays through, and the operator's
// tables, entries and prizes.
const { Relay } = require('./relay');
const { Tables } = require('./tables');
const rest = require('./rest');
const { seatOpponent } = require('./seating');

module.exports = {
  name: 'ludo',
  register(family) {
    let relay = null;
    const nsp = family.namespace('/ludo_rooms', (socket) => relay.connect(socket));
    relay = new Relay(family.ctx, nsp);
    nsp.use((socket, next) => relay.authenticate(socket, next));
    const tables = new Tables(family.ctx, relay);
    rest.register(family, tables);
    const opponents = [];
    family.control('ludo-opponent', (body) => seatOpponent(family.ctx, relay, tables, opponents, body));
    family.onReset(() => {
      opponents.splice(0).forEach((o) => o.stop());
      relay.reset();
      tables.reset();
    });
  },
};
