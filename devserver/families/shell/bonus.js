'use strict';
// Daily welcome bonus: seven days, one collection per calendar day, paid into
// the bonus part of the balance.
const { day } = require('../../lib/dates');

const DAYS = ['10', '20', '30', '40', '50', '75', '100'];
const LISTED = '2024-01-01 10:00:00';

function register(family, state) {
  const { ctx } = family;
  const progress = (user) => state.bonus.get(user.id) ?? { collected: 0, lastDay: '' };

  family.post('api/User/welcome_bonus', (f, { user }) => {
    const p = progress(user);
    return {
      message: 'Success',
      today_collected: p.lastDay === day() ? '1' : '0',
      collected_days: p.collected,
      welcome_bonus: DAYS.map((coin, i) => ({
        id: String(i + 1), coin, game_played: '0', added_date: LISTED, updated_date: LISTED,
      })),
      code: 200,
    };
  }, { session: 'user' });

  family.post('api/User/collect_welcome_bonus', (f, { user }) => {
    const p = progress(user);
    if (p.collected >= DAYS.length) return { message: 'You have collected every day of the welcome bonus', coin: '0', code: 406 };
    if (p.lastDay === day()) return { message: "Today's bonus is already collected, come back tomorrow", coin: '0', code: 406 };
    const coin = DAYS[p.collected];
    ctx.ledger.post(user.id, ctx.money.parse(coin), `welcome bonus day ${p.collected + 1}`, 'bonus');
    state.bonus.set(user.id, { collected: p.collected + 1, lastDay: day() });
    return { message: `Welcome bonus of ${coin} collected`, coin, code: 200 };
  }, { session: 'user' });
}

module.exports = { register, DAYS };
