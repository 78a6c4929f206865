'use strict';
// Ludo: the room relay every device plays through.
const { Relay } = require('./relay');

module.exports = {
  name: 'ludo',
  register(family) {
    let relay = null;
    const nsp = family.namespace('/ludo_rooms', (socket) => relay.connect(socket));
    relay = new Relay(family.ctx, nsp);
    nsp.use((socket, next) => relay.authenticate(socket, next));
    family.onReset(() => relay.reset());
  },
};
