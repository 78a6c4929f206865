'use strict';
// The table state that every status call answers, keys in the client's order.
// Other players' cards show only in the result of an ended game.
const { stamp } = require('../../lib/dates');
const { groupCode } = require('./melds');

function seatRow(table, seat, i) {
  const text = table.ctx.money.toText;
  const base = { id: String(i + 1), table_id: table.id, user_id: '0', seat_position: String(i + 1), added_date: table.added, updated_date: table.added, isDeleted: '0' };
  if (!seat) return { ...base, name: '', mobile: '', total_points: '0', profile_pic: '', wallet: '0', user_type: '', no_of_players: String(table.players) };
  return {
    ...base, user_id: seat.userId, added_date: seat.added, name: seat.name, mobile: seat.bot ? '' : seat.mobile, total_points: '0',
    profile_pic: seat.picture ?? '', wallet: text(table.wallet(seat)), user_type: seat.bot ? '1' : '0', no_of_players: String(table.players),
  };
}

function tableDetail(table) {
  return {
    id: table.id, boot_value: table.bootText(), no_of_players: String(table.players), maximum_blind: '0', chaal_limit: '0', pot_limit: '0',
    private_value: table.isPrivate ? '1' : '0', code: table.isPrivate ? table.id : '', added_date: table.added, updated_date: table.added, isDeleted: '0',
  };
}

const groupsOut = (game, p, ended) => (ended ? p.groups ?? [] : []).map((cards) => ({ card_group: Number(groupCode(cards, game.wild)), cards }));

function gameUser(table, p, ended) {
  const text = table.ctx.money.toText;
  return {
    user_id: p.userId, packed: p.out && p.out !== 'wrong' ? '1' : '0', name: p.name, win: ended ? text(p.money) : '0', result: ended ? p.result : '',
    score: ended ? String(p.points) : '0', cards: { cards: groupsOut(table.game, p, ended) },
  };
}

function resultUser(table, p) {
  const { user_id, packed, name, win, result, score } = gameUser(table, p, true);
  const points = String(p.points);
  return { user_id, packed, name, win, total: points, points, result, score, cards: groupsOut(table.game, p, true) };
}

function lastCard(game, viewerId) {
  const last = game.lastCard;
  const empty = { id: '', game_id: game.id, user_id: '', card: '', packed: '0', is_drop_card: '0', added_date: '', updated_date: '', isDeleted: '1' };
  if (!last) return empty;
  const card = last.fromPile || last.userId === viewerId ? last.card : '';
  return { ...empty, id: last.id, user_id: last.userId, card, is_drop_card: last.fromPile ? '1' : '0', added_date: stamp(), updated_date: stamp(), isDeleted: '0' };
}

function statusReply(engine, table, viewerId) {
  const { game } = table;
  const ended = game.status === 2;
  const current = engine.current(game);
  const seated = table.seats.map((s, i) => seatRow(table, s, i));
  const rows = engine.watching.has(String(viewerId)) ? seated.filter((r) => String(r.user_id) !== String(viewerId)) : seated;
  const pot = table.ctx.money.toText(table.boot * game.players.filter((p) => !p.bot).length);
  const users = game.players.map((p) => gameUser(table, p, ended));
  // A series table keeps its points and names its winner only at the series' end.
  const series = table.variant.series?.(table);
  const reply = {
    table_users: rows,
    table_detail: tableDetail(table),
    active_game_id: game.id,
    game_status: game.status,
    table_amount: pot,
    points: series ? series.points : ended ? game.players.map((p) => ({ game_id: game.id, user_id: p.userId, points: String(p.points), total_points: String(p.points), name: p.name })) : [],
    game_log: game.log.slice(0, 20),
    all_users: rows.filter((r) => r.user_id !== '0'),
    declare: game.phase === 'declare' || Boolean(ended && game.declareUser),
    declare_user_id: game.declareUser,
    game_users: users,
    chaal: game.status === 1 && current && game.phase !== 'declare' ? current.userId : '',
    game_amount: pot,
    last_card: lastCard(game, viewerId),
    cut_point: 0,
    round: series?.round ?? 1,
    drop_card: [...game.pile].reverse().map((card) => ({ card })),
    joker: game.joker,
    message: 'Success',
    table_winner_id: series ? series.winner : game.winner,
    game_users_cards: ended ? game.players.map((p) => ({ user: resultUser(table, p) })) : [],
    winner_user_id: game.winner,
    code: 200,
  };
  table.variant.decorate?.(table, reply);
  return reply;
}

module.exports = { statusReply, seatRow };
