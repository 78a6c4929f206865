'use strict';
// Which games the lobby offers: one switch per game, "1" on.

const FIELDS = [
  'teen_patti', 'dragon_tiger', 'andar_bahar', 'point_rummy', 'private_rummy', 'pool_rummy', 'deal_rummy',
  'private_table', 'custom_boot', 'seven_up_down', 'car_roulette', 'jackpot_teen_patti', 'animal_roulette',
  'color_prediction', 'color_prediction_vertical', 'poker', 'head_tails', 'red_vs_black', 'ludo_local',
  'ludo_online', 'ludo_computer', 'bacarate', 'jhandi_munda', 'roulette', 'tournament_rummy', 'Aviator',
  'aviator_vertical', 'Lottery',
];
// Tiles that the app shows as "coming soon" stay switched off.
const COMING_SOON = ['Lottery', 'aviator_vertical', 'ludo_computer'];
const LISTED = '2024-01-01 10:00:00';

function seedSwitches() {
  return Object.fromEntries(FIELDS.map((name) => [name, COMING_SOON.includes(name) ? '0' : '1']));
}

function register(family, state) {
  family.post('api/user/game_on_off', () => ({
    message: 'Success',
    game_setting: {
      id: '1', ...state.switches, maintainance: '0', added_date: LISTED, updated_date: LISTED, isDeleted: '0',
      aviator_ui_type: '0', color_prediction_ui_type: '0',
    },
    code: 200,
  }));

  family.control('switch', ({ name, value }) => {
    if (!FIELDS.includes(name)) throw new Error(`no game switch ${name}`);
    if (!['0', '1'].includes(String(value))) throw new Error('switch value must be "0" or "1"');
    state.switches[name] = String(value);
  });
}

module.exports = { register, seedSwitches, FIELDS };
