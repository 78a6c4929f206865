'use strict';
// Which table each player sits at, per table game family; table lists answer
// "already seated" from here.

const FAMILIES = ['point_rummy', 'pool_rummy', 'deal_rummy', 'tournament_rummy', 'teen_patti', 'poker'];

class Seats {
  constructor() {
    this.reset();
  }

  reset() {
    this.byUser = new Map();
  }

  seat(userId, family, table) {
    if (!FAMILIES.includes(family)) throw new Error(`unknown table family ${family}`);
    const seats = this.byUser.get(String(userId)) ?? new Map();
    seats.set(family, { ...table });
    this.byUser.set(String(userId), seats);
  }

  leave(userId, family) {
    this.byUser.get(String(userId))?.delete(family);
  }

  get(userId, family) {
    return this.byUser.get(String(userId))?.get(family) ?? null;
  }
}

module.exports = { Seats, FAMILIES };
