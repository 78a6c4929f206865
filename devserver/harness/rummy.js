'use strict';
// A player at a rummy table in the server tests: its connection, its emits and
// the status call that follows a "trigger".
const assert = require('node:assert/strict');
const { api, socketApi, control, login, PollingSocket } = require('./support');

const NS = '/rummy';

// `table` names another rummy table: { ns, status } (or statusPath), and
// statusOnSocket when its status call goes to the socket server's base.
class RummySeat {
  constructor(server, user, { ns = NS, statusPath, status, statusOnSocket = false } = {}) {
    const path = statusPath ?? status ?? '/api/rummy/status';
    Object.assign(this, { server, user, ns, statusPath: path, post: statusOnSocket ? socketApi : api, socket: new PollingSocket(server.socketBase), tableId: '' });
  }

  async connect() {
    await this.socket.open(this.ns);
    await this.socket.until((p) => p.startsWith(`40${this.ns},`));
    return this;
  }

  // Emits the record with the session fields first; resolves with the parsed answer.
  async ask(event, fields = {}) {
    await this.socket.emit(this.ns, event, { user_id: this.user.id, token: this.user.token, ...fields });
    const [, text] = await this.socket.event(this.ns, (name) => name === event);
    return JSON.parse(text);
  }

  async sit(boot = '80', players = '2') {
    const reply = await this.ask('get-table', { no_of_players: players, tournament_id: '', boot_value: boot });
    this.tableId = reply.table_data[0]?.table_id ?? '';
    return reply;
  }

  // The next event of one of `names`, as [name, text].
  next(...names) {
    return this.socket.event(this.ns, (name) => names.includes(name));
  }

  async status() {
    const u = this.user;
    const res = await this.post(this.server, this.statusPath, [['user_id', u.id], ['table_id', this.tableId], ['game_id', ''], ['token', u.token]]);
    return res.json();
  }

  // Waits for triggers until the status satisfies `test`; returns that status.
  async until(test) {
    for (;;) {
      const status = await this.status();
      if (test(status)) return status;
      await this.next('trigger');
    }
  }

  ctl(action, body = {}) {
    return control(this.server.base, action, { user_id: this.user.id, ...body });
  }
}

const HAND = ['RP3', 'RP4', 'RP5', 'BL8', 'BL9', 'BL10', 'BLJ', 'RS2', 'BL2', 'BP2', 'RPK', 'BLK', 'RSK'];
// Thirteen ranks, no two cards that meld: 80 points whatever the wild card.
const BOT_HAND = ['RPA', 'RP2', 'RP6', 'RP10', 'BL3', 'BL7', 'BLJ', 'RS4', 'RS8', 'RSQ', 'BP5', 'BP9', 'BPK'];
const STATUS_KEYS = ['table_users', 'table_detail', 'active_game_id', 'game_status', 'table_amount', 'points', 'game_log', 'all_users',
  'declare', 'declare_user_id', 'game_users', 'chaal', 'game_amount', 'last_card', 'cut_point', 'round', 'drop_card', 'joker', 'message',
  'table_winner_id', 'game_users_cards', 'winner_user_id', 'code'];

// A two-seat table with its bot, the deal stacked, the game started.
async function dealt(server, { deck = ['BPQ'], cards = HAND, table } = {}) {
  const user = await login(server);
  const seat = await new RummySeat(server, user, table).connect();
  const sat = await seat.sit('80', '2');
  assert.deepEqual([sat.code, sat.table_data[0].user_id], [200, user.id]);
  const waiting = await seat.status();
  assert.deepEqual(Object.keys(waiting), STATUS_KEYS);
  assert.deepEqual([waiting.game_status, waiting.table_users.length, waiting.table_users[1].user_type], [0, 2, '1']);
  const bot = waiting.table_users[1].user_id;
  await seat.ctl('rummy-stack', { cards, hands: { [bot]: BOT_HAND }, joker: 'RS6', deck });
  await seat.ctl('rummy-end-turn');
  const [, gameId] = await seat.socket.event(seat.ns, (name, text) => name === 'trigger' && text !== 'call_status');
  const status = await seat.until((s) => s.game_status === 1);
  assert.equal(gameId, status.active_game_id);
  return { user, seat, bot, status };
}

const groupsText = (groups) => JSON.stringify(groups.map((cards) => ({ card_group: '0', cards })));
const MELDS = [HAND.slice(0, 3), HAND.slice(3, 7), HAND.slice(7, 10), HAND.slice(10)];

// Draws a card, lays it down as the finish card and declares the stacked
// HAND in its melds; resolves with the ended deal's status.
async function declareHand(seat) {
  const drawn = (await seat.ask('get-card')).card[0].cards;
  assert.equal((await seat.ask('drop-card', { card: drawn, json: '[]' })).code, 200);
  assert.equal((await seat.ask('declare', { json: groupsText(MELDS) })).code, 200);
  return seat.until((s) => s.game_status === 2);
}

module.exports = { RummySeat, dealt, declareHand, groupsText, NS, HAND, BOT_HAND };
