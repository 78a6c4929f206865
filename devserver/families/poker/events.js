'use strict';
// The events of a poker connection. Every emit is answered with an event of
// the same name; a change of the table then sends it "trigger".
const { seatRow } = require('./status');
const { readPayload } = require('../../lib/payload');

const ok = (extra = {}) => ({ message: 'Success', ...extra, code: 200 });
const no = (message, code = 406) => ({ message, code });

const HANDLERS = {
  'table-users': ({ engine, user, payload, socket }) => {
    const table = engine.seatPlayer(user, payload.blind_1);
    if (typeof table === 'string') return { reply: { message: table, table_data: [], code: 406 } };
    socket.join(table.room);
    return { reply: ok({ table_data: table.seats.flatMap((s, i) => (s ? [seatRow(table, s, i)] : [])) }), table };
  },
  'start-game': ({ table }) => {
    const game = table.start();
    if (!game) return { reply: { message: 'Waiting for more players', game_id: 0, code: 406 } };
    return { reply: ok({ game_id: Number(game.id) }), table, text: game.id };
  },
  chaal: ({ table, player, payload }) => {
    if (!player || player.packed || table.game.turn !== player.userId) return { reply: no('It is not your turn') };
    const error = table.chaal(player, String(payload.chaal_type), payload.amount);
    return error ? { reply: no(error) } : { reply: ok(), table, text: table.game.id };
  },
  'pack-game': ({ table, player }) => {
    if (!player || player.packed || table.game.status !== 1) return { reply: no('You are not playing this game') };
    table.pack(player);
    return { reply: ok(), table, text: table.game.id };
  },
  'leave-table': ({ table, user }) => {
    if (table) table.unseat(user.id);
    return { reply: ok({ table_data: [] }), table };
  },
};

function handle(engine, socket, event, arg) {
  const { ctx } = engine;
  const payload = readPayload(arg);
  const answer = (reply) => socket.emit(event, JSON.stringify(reply));
  const user = ctx.accounts.session(payload.user_id, payload.token);
  if (!user) return answer(no('Session expired, please login again', 411));
  const table = engine.tableOf(user.id);
  if (!table && event !== 'table-users' && event !== 'leave-table') return answer(no('You are not at a table', 403));
  const player = table?.game.status === 1 ? table.playerOf(user.id) : null;
  const out = HANDLERS[event]({ engine, table, player, payload, user, socket });
  answer(out.reply);
  if (out.table) out.table.trigger(out.text ?? 'call_status');
  return undefined;
}

function bind(engine, socket) {
  for (const event of Object.keys(HANDLERS)) {
    socket.on(event, (arg) => {
      try {
        handle(engine, socket, event, arg);
      } catch (err) {
        engine.ctx.log('poker', event, 'failed:', err.stack ?? err.message);
        socket.emit(event, JSON.stringify(no('Something went wrong', 500)));
      }
    });
  }
}

module.exports = { bind };
