'use strict';
// A player at a teen patti table in the server tests: the rummy seat's
// connection, emits and status calls on the teen patti namespace.
const { RummySeat } = require('./rummy');

class TeenPattiSeat extends RummySeat {
  constructor(server, user) {
    super(server, user, { ns: '/teenpatti', statusPath: '/api/game/status' });
  }

  async sit(boot = '10') {
    const reply = await this.ask('get-table', { boot_value: boot });
    this.tableId = reply.table_data[0]?.table_id ?? '';
    return reply;
  }
}

module.exports = { TeenPattiSeat };
