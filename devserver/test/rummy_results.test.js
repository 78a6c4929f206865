'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../harness/support');
const { dealt, groupsText, HAND } = require('../harness/rummy');

const MELDS = [HAND.slice(0, 3), HAND.slice(3, 7), HAND.slice(7, 10), HAND.slice(10)];
const NO_PURE = ['RP3', 'BL4', 'RS5', 'BL8', 'BL9', 'BL10', 'BLJ', 'RS2', 'BL2', 'BP2', 'RPK', 'BLK', 'RSK'];

// The player draws the finish card, lays it on the desk and then sends `event`.
async function finish(server, cards, event) {
  const table = await dealt(server, { cards });
  const { seat } = table;
  await seat.ask('get-card');
  assert.equal((await seat.ask('drop-card', { card: 'BPQ', json: '[]' })).code, 200);
  const groups = cards === HAND ? MELDS : [cards];
  assert.equal((await seat.ask(event, { json: groupsText(groups) })).code, 200);
  return table;
}

test('a correct declare: the bot shows its hand, the wallet is settled, the result stays until start-game', async (t) => {
  const server = await startServer({ speed: 10 });
  t.after(() => server.close());
  const { user, seat, bot } = await finish(server, HAND, 'declare');
  const declared = await seat.status();
  assert.deepEqual([declared.declare, declared.declare_user_id, declared.chaal, declared.game_status], [true, user.id, '', 1]);
  const ended = await seat.until((s) => s.game_status === 2);
  assert.deepEqual([ended.winner_user_id, ended.declare], [user.id, true]);
  const rows = Object.fromEntries(ended.game_users.map((u) => [u.user_id, [u.score, u.win, u.packed]]));
  assert.deepEqual(rows, { [user.id]: ['0', '80.00', '0'], [bot]: ['80', '-80.00', '0'] });
  const shown = ended.game_users_cards.find((c) => c.user.user_id === user.id).user.cards;
  assert.deepEqual(shown.map((g) => [g.card_group, g.cards]), [[5, MELDS[0]], [5, MELDS[1]], [6, MELDS[2]], [6, MELDS[3]]]);
  assert.equal(ended.game_users_cards.find((c) => c.user.user_id === bot).user.cards.flatMap((g) => g.cards).length, 13);
  const balance = server.ctx.ledger.balance(user.id);
  assert.deepEqual([balance.wallet, balance.winning], [1008000, 158000]);

  assert.equal((await seat.status()).game_status, 2, 'the result stays');
  const next = await seat.ask('start-game');
  assert.deepEqual([next.code, typeof next.game_id], [200, 'number']);
  const waiting = await seat.until((s) => s.game_status === 0);
  assert.deepEqual([waiting.active_game_id, waiting.game_users, waiting.drop_card], [String(next.game_id), [], []]);
});

const WRONG = [
  ['"wrong-delclare" as the client judged it', HAND, 'wrong-delclare'],
  ['"declare" of a hand without a pure sequence', NO_PURE, 'declare'],
];

for (const [name, cards, event] of WRONG) {
  test(`a wrong declare loses 80 points and the game: ${name}`, async (t) => {
    const server = await startServer({ speed: 10 });
    t.after(() => server.close());
    const { user, seat, bot } = await finish(server, cards, event);
    const ended = await seat.until((s) => s.game_status === 2);
    assert.equal(ended.winner_user_id, bot);
    const mine = ended.game_users.find((u) => u.user_id === user.id);
    // A wrong declare is not a drop: the result shows the loser.
    assert.deepEqual([mine.packed, mine.score, mine.win, mine.result], ['0', '80', '-80.00', 'Wrong declare']);
    assert.equal(server.ctx.ledger.balance(user.id).wallet, 992000);
  });
}
