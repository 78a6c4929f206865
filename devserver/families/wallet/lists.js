'use strict';
// The statement and the game histories come from the ledger; the earnings
// lists are seeded, so that each has rows to show.
const { withUser } = require('./session');

const earning = (i) => `2024-03-0${i + 1} 1${i}:0${i}:00`;

const EARNINGS = {
  'api/User/reffer_level': () => ({
    refferearnlog: [1, 2, 3].map((l) => ({ id: String(l), user_id: '', referred_user_id: String(40 + l), coin: `${60 / l}.00`, added_date: earning(l), name: `Level ${l}`, refer_count: String(4 - l) })),
    message: 'Success', code: 200,
  }),
  'api/User/bet_commission_log': () => ({
    Message: 'Success', code: 200,
    bet_commission_log: [1, 2].map((l) => ({ id: String(l), bet_user_id: String(50 + l), bet_amount: '200.00', user_id: '', amount: '2.00', level: String(l), added_date: earning(l), Name: `Player ${50 + l}`, bonus: `${2 / l}.00` })),
  }),
  'api/User/getDepositeBonus': () => ({
    message: 'Success', code: 200,
    activation_list: ['112', '120', '305'].map((p, i) => ({ id: String(i + 1), user_id: '', purchase_id: String(70 + i), purchase_user_id: p, coin: '25.00', level: String(i + 1), type: 'deposit', added_date: earning(i) })),
  }),
  'api/User/rebateHistory': () => ({
    code: 200,
    data: [0, 1].map((i) => ({ id: String(i + 1), user_id: '', bet_amount: '1000.00', percentage: '1', coin: '10.00', added_date: earning(i), updated_date: earning(i) })),
  }),
  'api/User/salary_bonus_log': () => ({
    message: 'Success', code: 200,
    salary_bonus_data: [['1', '150.00'], ['0', '80.00']].map(([extra, amount], i) => ({ id: String(i + 1), user_id: '', to_user_id: '', bet_amount: '5000.00', recharge_amount: '2000.00', bonus: '50.00', extra_bonus: extra, extra_bonus_amount: amount, level: '1', active_users: String(5 + i), added_date: earning(i), updated_date: earning(i) })),
  }),
};

// Game history paths: the game key the rounds record, the list member and the entry's shape.
const HISTORIES = [
  ['api/User/wallet_history', 'andar_bahar', 'GameLog', 'ander_baher_id'],
  ['api/User/wallet_history_dragon', 'dragon_tiger', 'GameLog', 'dragon_tiger_id'],
  ['api/User/wallet_history_baccarat', 'baccarat', 'GameLog', 'baccarat_id'],
  ['api/User/wallet_history_jackpot', 'jackpot_teen_patti', 'GameLog', 'baccarat_id'],
  ['api/User/wallet_history_red_black', 'red_black', 'GameLog', 'baccarat_id'],
  ['api/User/wallet_history_seven_up', 'seven_up_down', 'GameLog', 'seven_up_id'],
  ['api/User/wallet_history_head_tail', 'head_tail', 'GameLog', 'head_tail_id'],
  ['api/User/wallet_history_car_roulette', 'car_roulette', 'GameLog', 'ander_baher_id'],
  ['api/User/wallet_history_animal_roulette', 'animal_roulette', 'GameLog', 'animal_roulette_id'],
  ['api/User/wallet_history_roulette', 'roulette', 'GameLog', 'roulette_id'],
  ['api/User/wallet_history_color_prediction', 'color_prediction', 'GameLog', 'color_prediction_id'],
  ['api/User/wallet_history_color_prediction_1_min', 'color_prediction_1', 'GameLog', 'color_prediction_id'],
  ['api/User/wallet_history_color_prediction_3_min', 'color_prediction_3', 'GameLog', 'color_prediction_id'],
  ['api/User/wallet_history_color_prediction_5_min', 'color_prediction_5', 'GameLog', 'color_prediction_id'],
  ['api/User/aviator_myHistory', 'aviator', 'game_data', 'dragon_tiger_id'],
  ['api/User/teenpatti_gamelog_history', 'teen_patti', 'TeenPattiGameLog', 'game_id'],
  ['api/User/jhandiMunda_gamelog_history', 'jhandi_munda', 'JhandiMundalog', 'jhandi_munda_id'],
  ['api/User/rummy_gamelog_history', 'point_rummy', 'RummyGameLog', 'game_id'],
  ['api/User/wallet_history_rummy_deal', 'deal_rummy', 'GameLog', 'game_id'],
  ['api/User/wallet_history_rummy_pool', 'pool_rummy', 'GameLog', 'game_id'],
  ['api/User/poker_gamelog_history', 'poker', 'Pokerlog', 'game_id'],
];

function historyEntry(ctx, e, idField) {
  const amount = ctx.money.toText(e.play.played ?? -e.amount);
  const win = ctx.money.toText(e.play.win ?? 0);
  const action = e.play.win === null ? '' : e.play.win > 0 ? 'win' : 'lost';
  return {
    id: String(e.seq), [idField]: e.play.round, user_id: e.user_id, bet: e.play.bet, action, invest: amount, amount,
    winning_amount: win, user_amount: win, comission_amount: '0.00', added_date: e.date, room_id: '1',
    table_type: e.play.table ?? '', name: ctx.accounts.byId(e.user_id)?.name ?? '',
  };
}

function register(family) {
  const { ctx } = family;
  family.post('api/User/getStatement', withUser(ctx, (form, user) => ({
    message: 'Success', code: 200,
    statement: ctx.ledger.history(user.id).slice().reverse().map((e) => ({
      id: String(e.seq), user_id: e.user_id, source: e.reason, source_id: String(e.seq), amount: ctx.money.toText(e.amount),
      admin_commission: '0.00', current_wallet: ctx.money.toText(e.wallet), added_date: e.date, isDeleted: '0',
    })),
  })));
  for (const [path, reply] of Object.entries(EARNINGS)) family.post(path, withUser(ctx, reply));
  for (const [path, game, member, idField] of HISTORIES) {
    family.post(path, withUser(ctx, (form, user) => ({
      [member]: ctx.ledger.plays(user.id, game).slice().reverse().map((e) => historyEntry(ctx, e, idField)),
      MinRedeem: '100', message: 'Success', code: 200,
    })));
  }
}

module.exports = { register, HISTORIES };
