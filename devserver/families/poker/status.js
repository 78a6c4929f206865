'use strict';
// The status reply of a poker table as one player sees it: his own hole
// cards, the middle cards out so far (newest first), and every unpacked hand
// after the showdown.
const { stamp } = require('../../lib/dates');

function seatRow(table, seat, i) {
  const now = stamp();
  const money = (v) => table.ctx.money.toText(v);
  if (!seat) {
    return { id: '0', poker_table_id: table.id, user_id: '0', seat_position: i + 1, role: 0, game_wallet: '0.00', added_date: now,
      updated_date: now, isDeleted: '0', user_type: '0', name: '', mobile: '', profile_pic: '', wallet: '0.00',
      master_boot_value: money(table.blind) };
  }
  return { id: String(i + 1), poker_table_id: table.id, user_id: seat.userId, seat_position: i + 1, role: 0,
    game_wallet: money(table.wallet(seat)), added_date: now, updated_date: now, isDeleted: '0', user_type: seat.bot ? '1' : '0',
    name: seat.name, mobile: '', profile_pic: seat.profile_pic, wallet: money(table.wallet(seat)), master_boot_value: money(table.blind) };
}

function statusReply(table, userId) {
  const { game, ctx } = table;
  const money = (v) => ctx.money.toText(v);
  const me = table.playerOf(userId);
  const shown = (p) => game.status === 2 && game.shown && !p.packed;
  const rows = table.seats.map((s, i) => seatRow(table, s, i));
  const myTurn = game.status === 1 && me && game.turn === me.userId;
  return {
    table_users: rows,
    table_detail: { id: table.id, master_table_id: '1', boot_value: money(table.blind), maximum_blind: '4', chaal_limit: '',
      pot_limit: '', private_table: '0', added_date: '', updated_date: '', isDeleted: '0' },
    active_game_id: Number(game.id || 0),
    game_status: game.status,
    table_amount: Math.round((me ? table.toCall(me) : game.level) / 100),
    last_games: [],
    game_log: game.log,
    all_users: rows.filter((r) => r.id !== '0'),
    game_users: game.players.map((p) => ({
      id: p.userId, game_id: game.id, user_id: p.userId, role: '0',
      card1: shown(p) || p === me ? p.cards[0] : '', card2: shown(p) || p === me ? p.cards[1] : '',
      packed: p.packed ? '1' : '0', all_in: '0', total_amount: money(p.total), seen: '1', rule: '', value: '',
      added_date: '', updated_date: '', name: p.seat.name,
    })),
    chaal: game.status === 1 ? game.turn : '',
    middle_card: game.middle,
    game_amount: money(game.pot),
    cards: me ? [{ card1: me.cards[0], card2: me.cards[1] }] : [],
    rabbit_cards: [],
    check: myTurn && table.toCall(me) === 0 ? 1 : 0,
    round: String(game.round),
    game_gifts: [],
    message: 'Success',
    winner_user_id: game.status === 2 ? game.winner : '',
    code: 200,
  };
}

module.exports = { statusReply, seatRow };
