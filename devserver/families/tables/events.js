'use strict';
// The events of a teen patti connection. Every emit is answered with an event
// of the same name; a change of the table then sends it "trigger".
const { seatRow } = require('./status');
const { readPayload } = require('../../lib/payload');

const ok = (extra = {}) => ({ message: 'Success', ...extra, code: 200 });
const no = (message, code = 406) => ({ message, code });

// Each returns the reply; `table.trigger` follows a change.
const HANDLERS = {
  'get-table': ({ engine, user, payload, socket }) => {
    const table = engine.seatPlayer(user, payload.boot_value);
    if (typeof table === 'string') return { reply: { message: table, table_data: [], code: 406 } };
    socket.join(table.room);
    return { reply: ok({ table_data: table.seats.flatMap((s, i) => (s ? [seatRow(table, s, i)] : [])) }), table };
  },
  'start-game': ({ table }) => {
    const repeated = table.game.status === 1;
    const game = table.start();
    if (!game) return { reply: { message: 'Waiting for more players', game_id: 0, table_amount: '', code: 406 } };
    const reply = ok({ game_id: Number(game.id), table_amount: table.ctx.money.toText(game.stake) });
    return { reply, table: repeated ? null : table, text: game.id };
  },
  'see-card': ({ table, player }) => {
    if (player) player.seen = true;
    return { reply: ok(), table };
  },
  chaal: ({ table, player, payload }) => {
    if (!player || player.packed || table.game.turn !== player.userId) return { reply: no('It is not your turn') };
    const error = table.chaal(player, String(payload.plus) === '1');
    return error ? { reply: no(error) } : { reply: ok(), table };
  },
  'pack-game': ({ table, player }) => {
    if (!player || player.packed || table.game.status !== 1) return { reply: no('You are not playing this game') };
    table.pack(player);
    return { reply: ok(), table };
  },
  'show-game': ({ table, player }) => {
    if (!player || table.game.turn !== player.userId) return { reply: no('It is not your turn') };
    const error = table.show(player);
    return error ? { reply: no(error) } : { reply: ok(), table };
  },
  'slide-show': ({ engine, table, player }) => {
    if (!player || table.game.turn !== player.userId || !player.seen) return { reply: no('Side show is not allowed now') };
    const { error, item, asked } = table.askSideShow(player);
    if (error) return { reply: no(error) };
    // The asked player hears of it before the one who asked.
    engine.tell(asked.userId, 'slide-show', JSON.stringify(ok({ slide_show: [item] })));
    if (asked.seat.bot) engine.botAnswer(table, asked, item);
    return { reply: ok({ slide_show: [item] }), table };
  },
  'do-slide-show': ({ table, player, payload }) => {
    if (!player) return { reply: no('You are not playing this game') };
    const error = table.answerSideShow(player, payload.slide_id, String(payload.type) === '1');
    return error ? { reply: no(error) } : { reply: ok(), table };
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
  engine.sockets.set(user.id, socket);
  const table = engine.tableOf(user.id);
  if (!table && event !== 'get-table' && event !== 'leave-table') return answer(no('You are not at a table', 403));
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
        engine.ctx.log('teenpatti', event, 'failed:', err.stack ?? err.message);
        socket.emit(event, JSON.stringify(no('Something went wrong', 500)));
      }
    });
  }
}

module.exports = { bind };
