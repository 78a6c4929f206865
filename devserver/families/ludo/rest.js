'use strict';
// The operator's ludo calls under api/Ludo/.

// The user record as another player may see it: no passwords, tokens or bank details.
const USER_FIELDS = ['id', 'name', 'user_type', 'bank_detail', 'adhar_card', 'upi', 'password', 'sw_password', 'mobile',
  'app', 'email', 'source', 'gender', 'profile_pic', 'referral_code', 'referred_by', 'created_by', 'wallet',
  'unutilized_wallet', 'winning_wallet', 'bonus_wallet', 'todays_bet', 'todays_recharge', 'spin_remaining', 'fcm',
  'socket_id', 'table_id', 'poker_table_id', 'head_tail_room_id', 'rummy_table_id', 'rummy_cacheta_table_id',
  'ander_bahar_room_id', 'dragon_tiger_room_id', 'jackpot_room_id', 'seven_up_room_id', 'rummy_pool_table_id',
  'rummy_deal_table_id', 'color_prediction_room_id', 'color_prediction_1_min_room_id',
  'color_prediction_3_min_room_id', 'color_prediction_5_min_room_id', 'car_roulette_room_id',
  'animal_roulette_room_id', 'ludo_table_id', 'red_black_id', 'baccarat_id', 'jhandi_munda_id', 'roulette_id',
  'rummy_tournament_table_id', 'target_room_id', 'ander_bahar_plus_room_id', 'golden_wheel_room_id',
  'aviator_room_id', 'betreeno_table_id', 'lottery_id', 'golden_wheel_star', 'game_played', 'token', 'status',
  'premium', 'app_version', 'user_category_id', 'unique_token', 'bet_lock_status', 'bind_device', 'added_date',
  'updated_date', 'isDeleted', 'user_category'];

function publicRecord(account) {
  const shown = { id: String(account.id), name: account.name ?? '', user_type: '0', profile_pic: account.profile_pic ?? '',
    referral_code: account.referral_code ?? '', status: '1', added_date: account.added_date ?? '', isDeleted: '0' };
  return Object.fromEntries(USER_FIELDS.map((f) => [f, shown[f] ?? '']));
}

function register(family, tables) {
  const { ctx } = family;
  const post = (p, fn) => family.post(`api/Ludo/${p}`, fn, { session: 'user' });
  const ok = { message: 'Success', code: 200 };
  post('get_table_master_kelvara', () => ({ message: 'Success', table_data: tables.list(), code: 200 }));
  post('get_table_ludo_kelvara', (f) => tables.tap(f.boot_value));
  post('join_table_with_code_kelvara', (f, { user }) => {
    const entry = tables.entries.get(String(f.room_code ?? ''));
    if (!entry) return { message: 'Invalid room code', code: 404 };
    entry.members.add(String(user.id));
    return ok;
  });
  post('get_private_table_ludo_kelvara', (f, { user }) => {
    const code = String(f.room_code ?? '');
    const entry = tables.entries.get(code) ?? (code ? tables.open(code, Number(f.boot_value) || 0) : null);
    if (!entry) return { message: 'Invalid room code', code: 404 };
    entry.members.add(String(user.id));
    return ok;
  });
  // Empty, stale and repeated codes are all fine.
  post('leave_table_kelvara', (f, { user }) => {
    tables.entries.get(String(f.room_code ?? ''))?.members.delete(String(user.id));
    return ok;
  });
  post('start_game_kelvara', (f, { user }) => {
    const id = String(user.id);
    for (const entry of tables.entries.values()) {
      const room = tables.relay.rooms.get(entry.code);
      if (room && room.players.some((p) => p.member.userId === id)) {
        return room.players.length >= 2 ? ok : { message: 'Waiting for more players', code: 406 };
      }
    }
    return { message: 'You are not at a table', code: 406 };
  });
  post('Statement', (f, { user }) => ({ message: 'Success', data: tables.statements.get(String(user.id)) ?? [], code: 200 }));
  post('getOpponentProfile', (f) => {
    const account = ctx.accounts.byId(String(f.opponent_userid ?? ''));
    if (!account) return { data: [], message: 'No such player', code: 404 };
    return { data: [publicRecord(account)], message: 'Success', code: 200 };
  });
  post('make_winner_kelvara', (f, { user }) => {
    const games = tables.winner(f.room_code);
    return { message: 'Success', winner: games.winner_id || String(user.id), games, code: 200 };
  });
}

module.exports = { register };
