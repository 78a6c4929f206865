'use strict';
// After a played table game the player's history lists it once: the game, what
// he put in and what he won, and his wallet moved by exactly the difference.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, login } = require('../harness/support');
const { RummySeat, dealt, declareHand, HAND, BOT_HAND } = require('../harness/rummy');
const { TeenPattiSeat } = require('../harness/teenpatti');

const money = (paise) => (paise / 100).toFixed(2);

// Plays his turn with `move` once, then packs at the next; resolves with the ended game.
async function playThenPack(seat, userId, move) {
  let s = await seat.until((x) => x.game_status === 2 || x.chaal === userId);
  for (const [event, fields] of [move, ['pack-game', {}]]) {
    if (s.game_status === 2) break;
    assert.equal((await seat.ask(event, fields)).code, 200, event);
    s = await seat.until((x) => x.game_status === 2 || x.chaal === userId);
  }
  return s;
}

const CASES = [
  {
    name: 'point rummy: a declared win', path: 'rummy_gamelog_history', list: 'RummyGameLog', played: 8000,
    async play(server) {
      const { user, seat, status } = await dealt(server);
      await declareHand(seat);
      return { user, gameId: status.active_game_id, win: 8000 };
    },
  },
  {
    name: 'deal rummy: one row for a series of two deals', path: 'wallet_history_rummy_deal', list: 'GameLog', played: 8000,
    async play(server) {
      const { user, seat, bot, status } = await dealt(server, { table: { ns: '/rummy_deal', status: '/api/RummyDeal/status' } });
      await declareHand(seat);
      await seat.ask('start-game');
      await seat.until((s) => s.game_status === 0);
      await seat.ctl('rummy-stack', { cards: HAND, hands: { [bot]: BOT_HAND }, joker: 'RS6', deck: ['BPQ'] });
      await seat.ctl('rummy-end-turn');
      await seat.until((s) => s.game_status === 1 && s.chaal === user.id);
      assert.equal((await declareHand(seat)).table_winner_id, user.id);
      return { user, gameId: status.active_game_id, win: 8000 };
    },
  },
  {
    name: 'pool rummy: the last player left', path: 'wallet_history_rummy_pool', list: 'GameLog', played: 8000,
    async play(server) {
      const { user, seat, bot, status } = await dealt(server, { table: { ns: '/rummy_pool', status: '/api/RummyPool/status' } });
      await seat.ctl('rummy-totals', { totals: { [bot]: 30 } });
      assert.equal((await declareHand(seat)).table_winner_id, user.id);
      return { user, gameId: status.active_game_id, win: 8000 };
    },
  },
  {
    name: 'teen patti: a chaal, then a pack', path: 'teenpatti_gamelog_history', list: 'TeenPattiGameLog',
    async play(server) {
      const user = await login(server);
      const seat = await new TeenPattiSeat(server, user).connect();
      await seat.sit('10');
      const { game_id: gameId } = await seat.ask('start-game');
      const s = await playThenPack(seat, user.id, ['chaal', { plus: '0' }]);
      return { user, gameId: String(gameId), win: s.winner_user_id === user.id ? Number(s.game_amount) * 100 : 0 };
    },
  },
  {
    name: 'poker: a call, then a pack', path: 'poker_gamelog_history', list: 'Pokerlog',
    async play(server) {
      const user = await login(server);
      const seat = await new RummySeat(server, user, { ns: '/poker', statusPath: '/api/poker/status' }).connect();
      const tableId = (await seat.ask('table-users', { blind_1: '10' })).table_data[0].poker_table_id;
      const { game_id: gameId } = await seat.ask('start-game', { blind_1: '10', table_id: tableId });
      const s = await playThenPack(seat, user.id, ['chaal', { chaal_type: '2', amount: '0' }]);
      return { user, gameId: String(gameId), win: s.winner_user_id === user.id ? Number(s.game_amount) * 100 : 0 };
    },
  },
];

for (const c of CASES) {
  test(`history after play, ${c.name}`, async (t) => {
    const server = await startServer({ speed: 20 });
    t.after(() => server.close());
    const { user, gameId, win } = await c.play(server);
    const reply = (await api(server, `/api/User/${c.path}`, [['user_id', user.id], ['token', user.token]])).json();
    assert.equal(reply.code, 200);
    assert.equal(reply[c.list].length, 1, 'one row per game played');
    const [row] = reply[c.list];
    assert.equal(row.game_id, gameId);
    assert.equal(row.user_id, user.id);
    if (c.played) assert.equal(row.amount, money(c.played));
    assert.equal(row.invest, row.amount);
    assert.deepEqual([row.user_amount, row.winning_amount], [money(win), money(win)]);
    assert.equal(row.action, win > 0 ? 'win' : 'lost');
    const moved = server.ctx.ledger.balance(user.id).wallet - 1000000;
    if (!c.played) assert.equal(moved, win - Math.round(Number(row.invest) * 100), 'put in and won, as the wallet moved');
    else assert.equal(moved, win, 'a rummy winner gains his win; the stake comes back');
  });
}

test('history after play, deal rummy: a player gone between the deals lists nothing', async (t) => {
  const server = await startServer({ speed: 20 });
  t.after(() => server.close());
  const { user, seat } = await dealt(server, { table: { ns: '/rummy_deal', status: '/api/RummyDeal/status' } });
  await declareHand(seat);
  assert.equal((await seat.ask('leave-table')).code, 200);
  const reply = (await api(server, '/api/User/wallet_history_rummy_deal', [['user_id', user.id], ['token', user.token]])).json();
  assert.deepEqual(reply.GameLog, []);
  assert.equal(server.ctx.ledger.balance(user.id).wallet, 1000000, 'no money moved');
});
