'use strict';
// The status reply of a teen patti table, as one player sees it: his own
// cards once seen, a side show's hands for its two players only (for all at
// the table when the rigging says so), and every unpacked hand after a show.
const { stamp } = require('../../lib/dates');

const cardsOf = (p) => ({ card1: p.cards[0], card2: p.cards[1], card3: p.cards[2] });
const noCards = { card1: '', card2: '', card3: '' };

function seatRow(table, seat, i) {
  const now = stamp();
  if (!seat) {
    return { id: '0', table_id: table.id, user_id: '0', seat_position: String(i + 1), added_date: now, updated_date: now,
      isDeleted: '0', user_type: '0', name: '', mobile: '', profile_pic: '', wallet: '0.00' };
  }
  return { id: String(i + 1), table_id: table.id, user_id: seat.userId, seat_position: String(i + 1), added_date: now,
    updated_date: now, isDeleted: '0', user_type: seat.bot ? '1' : '0', name: seat.name, mobile: '',
    profile_pic: seat.profile_pic, wallet: table.ctx.money.toText(table.wallet(seat)) };
}

function statusReply(table, userId) {
  const { game, ctx } = table;
  const money = (v) => ctx.money.toText(v);
  const me = table.playerOf(userId);
  const side = game.sideCards;
  const inSide = side && (side.toAll || side.from.userId === userId || side.to.userId === userId);
  const sideRow = (p) => ({ id: game.slide[0]?.id ?? '', game_id: game.id, user_id: p.userId, ...cardsOf(p),
    packed: p.packed ? '1' : '0', seen: '1', name: p.seat.name });
  const rows = table.seats.map((s, i) => seatRow(table, s, i));
  return {
    table_users: rows,
    table_detail: { id: table.id, boot_value: money(table.boot), pot_limit: money(table.potLimit),
      maximum_blind: money(table.boot * 32), private: table.isPrivate ? '1' : '0' },
    active_game_id: game.id,
    game_status: game.status,
    table_amount: money(game.stake),
    game_log: game.log,
    all_users: rows.filter((r) => r.user_id !== '0'),
    game_users: game.players.map((p) => ({
      id: p.userId, game_id: game.id, user_id: p.userId,
      ...(game.status === 2 && game.shown && !p.packed ? cardsOf(p) : noCards),
      packed: p.packed ? '1' : '0', seen: p.seen ? '1' : '0', name: p.seat.name, mobile: '',
      profile_pic: p.seat.profile_pic, wallet: money(table.wallet(p.seat)),
    })),
    chaal: game.status === 1 ? game.turn : '',
    game_amount: money(game.pot),
    cards: me && (me.seen || (game.status === 2 && game.shown)) ? [cardsOf(me)] : [],
    slide_show: game.slide,
    slide_show_from_cards: inSide ? [sideRow(side.from)] : [],
    slide_show_to_cards: inSide ? [sideRow(side.to)] : [],
    game_gifts: [],
    message: 'Success',
    winner_user_id: game.status === 2 ? game.winner : '',
    code: 200,
  };
}

module.exports = { statusReply, seatRow };
