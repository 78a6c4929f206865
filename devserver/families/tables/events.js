'use strict';
// The events of a teen patti connection. Every emit is answered with an event
// of the same name; a change of the table then sends it "trigger".
const { seatRow } = require('./status');
const { bindTable, ok, no } = require('../../lib/table_events');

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

function bind(engine, socket) {
  bindTable(engine, socket, HANDLERS, { seatEvent: 'get-table', name: 'teenpatti' });
}

module.exports = { bind };
