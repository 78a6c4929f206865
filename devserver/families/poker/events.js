'use strict';
// The events of a poker connection. Every emit is answered with an event of
// the same name; a change of the table then sends it "trigger".
const { seatRow } = require('./status');
const { bindTable, ok, no } = require('../../lib/table_events');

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

function bind(engine, socket) {
  bindTable(engine, socket, HANDLERS, { seatEvent: 'table-users', name: 'poker' });
}

module.exports = { bind };
