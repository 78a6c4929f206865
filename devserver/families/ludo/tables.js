'use strict';
// The operator's ludo tables: private rooms named by a room code, entries
// charged once when the room's start event is relayed, prizes paid once in
// the order the finish events were relayed.
const { stamp } = require('../../lib/dates');

const BOOTS = ['10', '50', '100', '500', '1000', '50000'];

class Tables {
  constructor(ctx, relay) {
    this.ctx = ctx;
    this.relay = relay;
    this.reset();
    relay.onEvent((room, actor, code) => this.relayed(room, actor, code));
  }

  reset() {
    this.entries = new Map(); // room code -> entry
    this.statements = new Map(); // user id -> rows
    this.nextId = 1;
  }

  open(code, boot) {
    const entry = { code, boot: Number(boot), members: new Set(), charged: new Set(), started: false, finished: [], games: null };
    this.entries.set(code, entry);
    return entry;
  }

  newCode() {
    let code;
    do code = String(this.ctx.random.int(100000, 999999)); while (this.entries.has(code) || this.relay.rooms.has(code));
    return code;
  }

  list() {
    return BOOTS.map((boot, i) => ({
      id: String(i + 1), room_id: String(i + 1), boot_value: boot,
      online_members: String([...this.entries.values()].filter((e) => String(e.boot) === boot)
        .reduce((n, e) => n + (this.relay.rooms.get(e.code)?.players.length ?? 0), 0)),
    }));
  }

  // A table tap: join an open room of that amount, or create a new one.
  tap(boot) {
    if (!BOOTS.includes(String(boot))) return { message: 'Invalid table', code: 406 };
    for (const entry of this.entries.values()) {
      const room = this.relay.rooms.get(entry.code);
      if (String(entry.boot) === String(boot) && room && room.open && !room.full && !entry.started) {
        return { message: 'Success', room_code: entry.code, action: 'join', code: 200 };
      }
    }
    return { message: 'Success', room_code: this.open(this.newCode(), boot).code, action: 'create', code: 200 };
  }

  relayed(room, actor, code) {
    const entry = this.entries.get(room.name);
    const player = room.player(actor);
    if (!entry || !player) return;
    if (code === 171 && !entry.started) {
      entry.started = true;
      for (const p of room.players) this.charge(entry, p.member.userId);
    } else if (code === 178 && entry.started && !entry.finished.includes(player.member.userId)) {
      entry.finished.push(player.member.userId);
    }
  }

  charge(entry, userId) {
    if (entry.charged.has(userId)) return;
    const after = this.ctx.ledger.post(userId, -entry.boot * 100, `ludo entry ${entry.code}`);
    if (!after) return this.ctx.log('ludo entry refused: balance too low', userId);
    entry.charged.add(userId);
    return this.row(userId, entry, -entry.boot * 100, after.wallet);
  }

  row(userId, entry, paise, wallet) {
    const { money } = this.ctx;
    const rows = this.statements.get(userId) ?? [];
    rows.push({
      id: String(this.nextId++), user_id: userId, user_type: '0', source: 'ludo', source_id: entry.code,
      amount: money.toText(paise), admin_commission: '0', current_wallet: money.toText(wallet), admin_coin: '0',
      added_date: stamp(), isDeleted: '0',
    });
    this.statements.set(userId, rows);
  }

  // Prizes for two, three and four players; the second is exactly "0" when there is none.
  winner(code) {
    const entry = this.entries.get(String(code ?? ''));
    const { money } = this.ctx;
    if (!entry || !entry.started) return this.games(code, 0, [], ['0', '0']);
    if (!entry.games) {
      const p = entry.boot * 100;
      const n = entry.charged.size;
      const prizes = n === 4 ? [3 * p, p] : n === 3 ? [2 * p, p] : n === 2 ? [2 * p, 0] : [p, 0];
      entry.finished.slice(0, 2).forEach((userId, place) => {
        if (!prizes[place]) return;
        const after = this.ctx.ledger.post(userId, prizes[place], `ludo prize ${entry.code}`, 'winning');
        this.row(userId, entry, prizes[place], after.wallet);
      });
      entry.games = this.games(code, p, entry.finished, prizes.map((x) => money.toText(x)));
    }
    return entry.games;
  }

  games(code, paise, winners, [first, second]) {
    const now = stamp();
    return {
      id: String(code ?? ''), ludo_table_id: String(code ?? ''), amount: this.ctx.money.toText(paise),
      winner_id: winners[0] ?? '', user_winning_amt: first, admin_winning_amt: '0',
      winner_id_2: winners[1] ?? '', user_winning_amt_2: second === '0.00' ? '0' : second, admin_winning_amt_2: '0',
      winner_id_3: winners[2] ?? '', user_winning_amt_3: '0', admin_winning_amt_3: '0',
      added_date: now, updated_date: now, isDeleted: '0',
    };
  }
}

module.exports = { Tables, BOOTS };
