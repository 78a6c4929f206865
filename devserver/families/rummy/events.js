'use strict';
// The table events of a connection. Every emit is answered with an event of
// the same name (JSON text); a change of the table then sends it "trigger".
const moves = require('./moves');
const { seatRow } = require('./status');
const { readPayload } = require('../../lib/payload');

const EMPTY = {
  'get-table': { table_data: [] }, 'leave-table': { table_data: [] }, 'my-card': { cards: [] },
  'get-card': { card: [] }, 'get-drop-card': { card: [] }, 'start-game': { game_id: 0, table_amount: '' },
};
const refusal = (event, message, code) => ({ message, ...EMPTY[event], code });

function takeRefusal(engine, event, userId) {
  const at = engine.refusals.findIndex((r) => r.event === event && (!r.user_id || r.user_id === userId));
  return at < 0 ? null : engine.refusals.splice(at, 1)[0];
}

// handler(ctx of the emit) returns { reply, trigger }; a seat is needed unless `free`.
const HANDLERS = {
  'get-table': { free: true, run: (e) => e.seatPlayer(e) },
  'leave-table': { run: (e) => e.unseat(e) },
  'start-game': {
    run: ({ engine, table, user, socket }) => {
      if (table.variant.finished?.(table)) {
        socket.leave(table.room);
        table.unseat(user.id);
        return { reply: refusal('start-game', 'This table has finished', 403), trigger: false };
      }
      const game = engine.nextGame(table);
      return { reply: { message: 'Success', game_id: Number(game.id), table_amount: table.ctx.money.toText(table.boot), code: 200 }, trigger: true };
    },
  },
  'my-card': {
    run: ({ player }) => (player
      ? { reply: { cards: player.hand.map((card, i) => ({ id: String(i + 1), card, card_group: '0' })), message: 'Success', code: 200 }, trigger: false }
      : { reply: refusal('my-card', 'You are not playing this game', 406), trigger: false }),
  },
  'get-card': { run: ({ engine, table, player }) => moves.draw(engine, table, player, false) },
  'get-drop-card': { run: ({ engine, table, player }) => moves.draw(engine, table, player, true) },
  'drop-card': { run: ({ engine, table, player, payload }) => moves.drop(engine, table, player, payload.card, payload.json) },
  declare: { run: ({ engine, table, player, payload }) => moves.declare(engine, table, player, payload.json, true) },
  'wrong-delclare': { run: ({ engine, table, player, payload }) => moves.declare(engine, table, player, payload.json, false) },
  'pack-game': { run: ({ engine, table, player }) => moves.pack(engine, table, player) },
  'declare-back': { run: ({ engine, table, player, payload }) => moves.declareBack(engine, table, player, payload.json) },
};

// Answers one emit; returns nothing.
function handle(engine, socket, seating, event, arg) {
  const { ctx } = engine;
  const handler = HANDLERS[event];
  const payload = readPayload(arg);
  const answer = (reply) => socket.emit(event, JSON.stringify(reply));
  const user = ctx.accounts.session(payload.user_id, payload.token);
  if (!user) return answer(refusal(event, 'Session expired, please login again', event === 'get-table' ? 406 : 411));
  const forced = takeRefusal(engine, event, user.id);
  if (forced) return answer(refusal(event, forced.message ?? 'Refused', forced.code ?? 406));
  const table = engine.tableOf(user.id);
  if (!table && !handler.free) return answer(refusal(event, 'You are not at a table', 403));
  const player = table?.game.players.find((p) => p.userId === user.id && !p.out) ?? null;
  const { reply, trigger, table: changed = table } = handler.run({ engine, table, player, payload, user, socket, ...seating });
  answer(reply);
  if (trigger) changed.trigger();
  return undefined;
}

function bind(engine, socket, seating) {
  for (const event of Object.keys(HANDLERS)) {
    socket.on(event, (arg) => {
      try {
        handle(engine, socket, seating, event, arg);
      } catch (err) {
        engine.ctx.log('rummy', event, 'failed:', err.stack ?? err.message);
        socket.emit(event, JSON.stringify(refusal(event, 'Something went wrong', 500)));
      }
    });
  }
}

const joined = (table, user, socket) => {
  socket.join(table.room);
  const i = table.seats.findIndex((s) => s?.userId === user.id);
  return { reply: { message: 'Success', table_data: [seatRow(table, table.seats[i], i)], code: 200 }, trigger: true, table };
};

module.exports = { bind, joined, refusal };
