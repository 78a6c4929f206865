'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, api, control, PollingSocket } = require('../harness/support');
const { Board } = require('../families/ludo/board');

const NS = '/ludo_rooms';

test('the board: legality, captures and finishing', () => {
  const cases = [
    // [mode, pawn position, roll, legal]
    ['Classic', -1, 6, true], ['Classic', -1, 5, false],
    ['Classic', 53, 3, true], ['Classic', 53, 4, false], ['Classic', 56, 1, false],
    ['Quick', 48, 2, true], ['Quick', 48, 3, false], // the last six cells stay locked before a capture
  ];
  for (const [mode, at, roll, legal] of cases) {
    const board = new Board(2, mode);
    board.seats[0].pawns[0] = at;
    assert.equal(board.canMove(0, 0, roll), legal, `${mode} ${at}+${roll}`);
  }

  // Two seats sit on the diagonal: seat 1's start is 26 ring cells on.
  const board = new Board(2, 'Quick');
  board.seats[1].pawns[0] = 2; // ring cell 28
  board.seats[0].pawns[0] = 24;
  assert.deepEqual(board.move(0, 0, 4), { again: true, finished: false });
  assert.equal(board.seats[1].pawns[0], -1);
  assert.equal(board.seats[0].canEnterHome, true);
  board.seats[0].pawns[1] = 50;
  assert.deepEqual(board.move(0, 1, 6), { again: true, finished: true }); // one pawn home ends Quick

  const pair = new Board(4, 'Classic');
  pair.seats[1].pawns = [2, 2, -1, -1]; // ring cell 15, a pair of one player
  pair.seats[2].pawns = [41, -1, -1, -1]; // ring cell 15 as well
  pair.seats[0].pawns[0] = 10;
  pair.move(0, 0, 5);
  assert.deepEqual([pair.seats[1].pawns[0], pair.seats[2].pawns[0]], [2, -1]);
  const guarded = new Board(4, 'Classic');
  guarded.seats[1].pawns[0] = 8; // ring cell 21, eight after a start
  guarded.seats[0].pawns[0] = 20;
  assert.equal(guarded.move(0, 0, 1).again, false);
  assert.equal(guarded.seats[1].pawns[0], 8);
  assert.throws(() => new Board(2, 'Master'));
});

// One person's device: it checks every roll and move of the opponent on its
// own board and answers with the simplest legal play.
test('a scripted opponent plays a table to the end and the winner is paid', { timeout: 60000 }, async (t) => {
  const server = await startServer();
  t.after(() => server.close());
  await control(server.base, 'speed', { factor: 50 });
  const { accounts, ledger } = server.ctx;
  const account = accounts.create({ name: 'zoya', mobile: '9000000501', password: 'x1234567' });
  ledger.open(account.id);
  ledger.post(account.id, 100000, 'play money');
  const token = accounts.token(account);
  const call = async (p, pairs = []) => (await api(server, `/api/Ludo/${p}`, [['user_id', account.id], ['token', token], ...pairs])).json();
  const socket = new PollingSocket(server.socketBase);
  await socket.open(NS, { user_id: account.id, token, username: 'zoya' });
  const next = async (name) => (await socket.event(NS, (e) => e === name))[1];
  await next('ready');

  assert.equal((await control(server.base, 'ludo-opponent', { amount: 10 })).status, 400); // no open table
  const tap = await call('get_table_ludo_kelvara', [['boot_value', '10']]);
  socket.emit(NS, 'create', { name: tap.room_code, max: 4, props: { pc: 10 }, listed: ['pc'] });
  await next('joined');
  const seated = await control(server.base, 'ludo-opponent', { amount: 10, name: 'Anil' });
  assert.equal(seated.status, 200);
  const entered = await next('player_entered');
  assert.equal(entered.nickname, 'Anil');
  assert.equal((await call('start_game_kelvara')).code, 200);
  await socket.emit(NS, 'raise', { code: 171 });
  await socket.emit(NS, 'raise', { code: 179, content: { type: 'int', value: 0 } });

  // Seat list by nickname: Anil 0, zoya 1; Anil starts.
  const board = new Board(2, 'Classic');
  const me = 1;
  let current = 0;
  let roll = 0;
  let sixes = 0;
  let finishedBy = null;
  let theirSixes = 0;
  let movedSinceRoll = false;
  const raise = (code, content) => socket.emit(NS, 'raise', { code, content }); // awaited: one post at a time keeps the order
  const play = async () => {
    roll = 1 + Math.floor(Math.random() * 6);
    await raise(50, { type: 'text', value: `${roll};${me}` });
    sixes = roll === 6 ? sixes + 1 : 0;
    const legal = board.legal(me, roll);
    if (sixes === 3 || !legal.length) return pass();
    const pawn = legal[legal.length - 1];
    await raise(51, { type: 'text', value: `${pawn};${me};${roll}` });
    const { again, finished } = board.move(me, pawn, roll);
    if (finished) return raise(178, { type: 'text', value: 'zoya' }).then(() => 'me');
    return again || roll === 6 ? play() : pass();
  };
  const pass = async () => {
    sixes = 0;
    current = 0;
    await raise(172, { type: 'int', value: me });
  };
  let turns = 0;
  while (!finishedBy) {
    const [, event] = await socket.event(NS, (e) => e === 'event');
    if (event.code === 179) continue;
    assert.equal(current, 0, `event ${event.code} out of turn`);
    const fields = String(event.content.value).split(';').map(Number);
    if (event.code === 50) {
      assert.equal(fields[1], 0);
      roll = fields[0];
      assert.ok(roll >= 1 && roll <= 6);
      theirSixes = roll === 6 ? theirSixes + 1 : 0;
      movedSinceRoll = false;
    } else if (event.code === 51) {
      assert.deepEqual(fields.slice(1), [0, roll]);
      assert.ok(board.canMove(0, fields[0], roll), `illegal move ${event.content.value}`);
      movedSinceRoll = true;
      if (board.move(0, fields[0], roll).finished) finishedBy = 'Anil';
    } else if (event.code === 172) {
      assert.equal(event.content.value, 0);
      // A six rolls again, unless it is the third or nothing could move.
      assert.ok(roll !== 6 || theirSixes === 3 || !movedSinceRoll, 'passed after a six');
      theirSixes = 0;
      turns += 1;
      current = me;
      if ((await play()) === 'me') finishedBy = 'zoya';
    }
  }
  const last = await socket.event(NS, (e, a) => e === 'event' && a.code === 178);
  assert.equal(last[1].content.value, 'Anil'); // the other takes its place
  const won = await call('make_winner_kelvara', [['room_code', tap.room_code]]);
  const winnerId = finishedBy === 'zoya' ? String(account.id) : seated.body.user_id;
  assert.equal(won.games.winner_id, winnerId);
  assert.equal(won.games.user_winning_amt, '20.00');
  assert.equal(ledger.balance(account.id).wallet, finishedBy === 'zoya' ? 100000 + 1000 : 100000 - 1000);
  assert.ok(turns > 5);
});
