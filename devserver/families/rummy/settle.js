'use strict';
// The result of a game: each player's points and money, paid through the
// ledger for players (the stake held at the deal comes back first).
const { arrange } = require('./arrange');

function finalGroups(variant, game, p) {
  if (p.groups) return p.groups;
  return arrange(p.hand, game.wild, (g) => variant.points(g, game.wild)).groups;
}

function settleGame(engine, table, winner) {
  const { game, ctx, variant } = table;
  for (const p of game.players) {
    p.winner = p === winner;
    p.groups = finalGroups(variant, game, p);
    if (p.winner) p.points = 0;
    else if (!p.out) p.points = variant.points(p.groups, game.wild);
  }
  variant.recordDeal?.(table);
  const money = variant.settle(game.players, table.boot, table);
  game.players.forEach((p, i) => {
    p.money = money[i];
    p.result = p.winner ? 'Winner' : { drop: 'Dropped', left: 'Dropped', wrong: 'Wrong declare' }[p.out] ?? 'Lost';
    if (p.bot) {
      p.bot.wallet += p.money;
      return;
    }
    const account = ctx.accounts.byId(p.userId);
    if (!account) return;
    if (p.hold) ctx.ledger.reverse(p.hold, `${variant.title} stake returned, game ${game.id}`);
    if (p.money > 0) ctx.ledger.post(p.userId, p.money, `${variant.title} win, game ${game.id}`, 'winning');
    if (p.money < 0) ctx.ledger.post(p.userId, p.money, `${variant.title} loss, game ${game.id}`);
  });
  // Once the money has moved, the marked stakes get each player's win; the
  // money of the last deal is all there is, so a player not in it had none.
  if (!variant.series || variant.series(table).winner !== '0') {
    for (const [userId, seq] of table.marks) {
      const p = game.players.find((x) => x.userId === userId);
      if (p) ctx.ledger.settle(seq, Math.max(0, p.money));
      else ctx.ledger.entries[seq - 1].play.cancelled = true;
    }
    table.marks.clear();
  }
  engine.log(game, winner, 'win', { amount: ctx.money.toText(winner.money) });
}

module.exports = { settleGame };
