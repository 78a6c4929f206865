'use strict';
// The connection of a card table (teen patti, poker): every emit is answered
// with an event of the same name, then a change of the table sends it
// "trigger". Only the seat request works away from a table.
const { readPayload } = require('./payload');

const ok = (extra = {}) => ({ message: 'Success', ...extra, code: 200 });
const no = (message, code = 406) => ({ message, code });

// handlers: event -> ({ engine, table, player, payload, user, socket }) ->
// { reply, table?, text? }. seatEvent: the event that asks for a seat.
function bindTable(engine, socket, handlers, { seatEvent, name }) {
  const handle = (event, arg) => {
    const payload = readPayload(arg);
    const answer = (reply) => socket.emit(event, JSON.stringify(reply));
    const user = engine.ctx.accounts.session(payload.user_id, payload.token);
    if (!user) return answer(no('Session expired, please login again', 411));
    engine.sockets?.set(user.id, socket);
    const table = engine.tableOf(user.id);
    if (!table && event !== seatEvent && event !== 'leave-table') return answer(no('You are not at a table', 403));
    const player = table?.game.status === 1 ? table.playerOf(user.id) : null;
    const out = handlers[event]({ engine, table, player, payload, user, socket });
    answer(out.reply);
    if (out.table) out.table.trigger(out.text ?? 'call_status');
    return undefined;
  };
  for (const event of Object.keys(handlers)) {
    socket.on(event, (arg) => {
      try {
        handle(event, arg);
      } catch (err) {
        engine.ctx.log(name, event, 'failed:', err.stack ?? err.message);
        socket.emit(event, JSON.stringify(no('Something went wrong', 500)));
      }
    });
  }
}

module.exports = { bindTable, ok, no };
