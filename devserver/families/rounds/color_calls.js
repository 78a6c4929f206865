'use strict';
// The colour rooms' lists: the player's settled bets, the room's last
// results and one bet's details.
const { withUser } = require('../wallet/session');

function register(family, engine) {
  const { ctx } = family;
  const { row } = engine;
  const text = ctx.money.toText;
  // The player's bets of rounds already decided, newest first.
  const settled = (userId) => ctx.ledger.plays(userId, row.key).filter((e) => e.play.win !== null).reverse();
  const winningOf = (round) => engine.history.find((h) => h.id === round)?.winning ?? '';

  family.post(`api/${row.api}/myHistory`, withUser(ctx, (form, user) => ({
    game_data: settled(user.id).map((e) => ({
      id: String(e.seq), color_prediction_id: e.play.round, user_id: e.user_id, bet: e.play.bet, amount: text(-e.amount),
      winning_amount: text(e.play.win), user_amount: text(e.play.win), comission_amount: '0.00', added_date: e.date, status: '1',
    })),
    message: 'Success', code: 200,
  })));
  family.post(`api/${row.api}/GameHistory`, withUser(ctx, () => ({ last_winning: engine.history, code: 200 })));
  // Asked for with the user id and the bet id only: a bet is shown to the
  // player it belongs to, and to nobody else.
  family.post(`api/${row.api}/get_bet_details`, (form) => {
    const entry = settled(form.user_id).find((e) => String(e.seq) === String(form.bet_id ?? ''));
    if (!entry) return { message: 'No such bet', code: 406 };
    const account = ctx.accounts.byId(entry.user_id);
    return {
      bet_id_details: {
        id: String(entry.seq), winning: winningOf(entry.play.round), status: '1', bet: entry.play.bet, amount: text(-entry.amount),
        winning_amount: text(entry.play.win), user_amount: text(entry.play.win), comission_amount: '0.00', added_date: entry.date,
        name: account?.name ?? '',
      },
      message: 'Success', code: 200,
    };
  });
}

module.exports = { register };
