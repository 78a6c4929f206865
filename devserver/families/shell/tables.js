'use strict';
// Table lists of the table games, and the "already seated" answer (code 205)
// for a player who sits at a table of that family.
const { stamp } = require('../../lib/dates');

const LISTED = '2024-01-01 10:00:00';
const entry = (id, fields) => ({ id: String(id), ...fields, added_date: LISTED, updated_date: LISTED, isDeleted: '0' });

const MASTERS = {
  point_rummy: (f) => ['0.10', '0.25', '0.50', '1', '2', '5'].map((point, i) => entry(i + 1, {
    point_value: point, boot_value: String(Number(point) * 80), no_of_players: f.no_of_players ?? '',
  })),
  pool_rummy: (f) => [['101', '10'], ['101', '25'], ['101', '50'], ['101', '100']].map(([pool, boot], i) => entry(i + 1, {
    boot_value: boot, pool_point: pool, maximum_blind: '4', chaal_limit: String(boot * 16), pot_limit: String(boot * 64),
    winning_amount: String((boot * 18) / 10), name: `Pool ${pool}`, founder_id: '0', max_player: '6',
    invitation_code: '', password: '', viewer_status: '0', no_of_players: f.no_of_players ?? '',
  })),
  deal_rummy: () => [],
  teen_patti: () => ['1', '5', '10', '50', '100'].map((boot, i) => entry(i + 1, {
    boot_value: boot, maximum_blind: '4', chaal_limit: String(boot * 128), pot_limit: String(boot * 1024),
    min_amount: String(boot * 10),
  })),
  poker: () => [['Mumbai', '10'], ['Goa', '50'], ['Delhi', '100'], ['Jaipur', '500']].map(([city, boot], i) => entry(i + 1, {
    boot_value: boot, city, image: `room_${i + 1}.png`, image_bg: `room_${i + 1}.png`, blind_1: boot,
    blind_2: String(boot * 2), maximum_blind: '4', chaal_limit: String(boot * 128), pot_limit: String(boot * 1024),
  })),
  ludo: () => ['10', '50', '100', '500'].map((boot, i) => entry(i + 1, {
    point_value: '', boot_value: boot, no_of_players: '2',
  })),
};

const PATHS = {
  point_rummy: 'api/rummy/get_table_master',
  pool_rummy: 'api/RummyPool/get_table_master',
  deal_rummy: 'api/RummyDeal/get_table_master',
  teen_patti: 'api/game/get_table_master',
  poker: 'api/poker/get_table_master',
  ludo: 'api/ludo/get_table_master',
};

// Teen patti tells a seated player in its own words.
const SEATED = { teen_patti: 'You are Already On Table' };

function seatRow(ctx, user, seat) {
  const now = stamp();
  return {
    id: seat.table_id ?? '1', table_id: seat.table_id ?? '1', user_id: user.id, seat_position: seat.seat_position ?? '1',
    total_points: '0', card: '', card_position: '', added_date: now, updated_date: now, isDeleted: '0',
    name: user.name, mobile: user.mobile, profile_pic: user.profile_pic,
    wallet: ctx.money.toText(ctx.ledger.balance(user.id).wallet), user_type: '0', fcm: '',
    no_of_players: seat.no_of_players ?? '2', boot_value: seat.boot_value ?? '80',
  };
}

function register(family) {
  const { ctx } = family;
  for (const [name, p] of Object.entries(PATHS)) {
    family.post(p, (f, { user }) => {
      const seat = name === 'ludo' ? null : ctx.seats.get(user.id, name);
      if (seat) {
        return {
          message: SEATED[name] ?? 'You are already seated at a table', table_data: [seatRow(ctx, user, seat)],
          no_of_players: seat.no_of_players ?? '2', code: 205,
        };
      }
      const tables = MASTERS[name](f).map((t) => ({ ...t, online_members: String(ctx.random.int(0, 250)) }));
      return { message: 'Success', table_data: tables, code: 200 };
    }, { session: 'user' });
  }
}

module.exports = { register };
