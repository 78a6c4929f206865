'use strict';
// The bots: on their turn they draw, discard and, once their hand allows it,
// declare; a script from the control endpoint can set their next turns.
const { arrange } = require('./arrange');
const { judge } = require('./melds');
const { isJoker, value, norm } = require('./cards');
const moves = require('./moves');

const THINK_MS = 1500;
const DISCARD_MS = 1000;
const SHOW_MS = 1000;

const best = (table, cards) => arrange(cards, table.game.wild, (g) => table.variant.points(g, table.game.wild));

function without(groups, card) {
  let gone = false;
  return groups.map((g) => g.filter((c) => gone || c !== card || !(gone = true))).filter((g) => g.length);
}

// What to give up from 14 cards: { card, declare }.
function choose(table, hand) {
  const { wild } = table.game;
  const { groups } = best(table, hand);
  const { groups: judged } = judge(groups, wild);
  const loose = judged.filter((g) => !g.sequence && !g.set).flatMap((g) => g.cards);
  const long = judged.filter((g) => g.cards.length > 3).flatMap((g) => g.cards);
  for (const card of loose.length === 1 ? loose : loose.length === 0 ? long : []) {
    if (judge(without(groups, card), wild).correct) return { card, declare: true };
  }
  const naturals = loose.filter((c) => !isJoker(c, wild));
  const pick = naturals.sort((a, b) => value(b, wild) - value(a, wild))[0] ?? table.game.drawn;
  return { card: pick, declare: false };
}

// Takes the open card when it lowers the bot's points.
function wantsPile(table, p) {
  const top = table.game.pile.at(-1);
  if (!top || isJoker(top, table.game.wild)) return false;
  return best(table, [...p.hand, top]).score < best(table, p.hand).score - 2;
}

function playTurn(engine, table, p) {
  const game = table.game;
  const step = p.bot.script.shift() ?? null;
  const still = () => table.game === game && game.phase === 'turn' && engine.current(game) === p;
  table.later(THINK_MS, () => {
    if (!still() || step?.idle) return;
    if (step?.pack) {
      moves.pack(engine, table, p);
      table.trigger();
      return;
    }
    const fromPile = step?.take ? step.take === 'pile' : wantsPile(table, p);
    if (!moves.draw(engine, table, p, fromPile).trigger) moves.draw(engine, table, p, false);
    table.trigger();
    table.later(DISCARD_MS, () => {
      if (!still()) return;
      let plan = choose(table, p.hand);
      if (step?.drop) plan = { card: step.drop === 'drawn' ? game.drawn : norm(step.drop), declare: Boolean(step.declare) };
      else if (step?.declare !== undefined) plan.declare = Boolean(step.declare);
      if (moves.drop(engine, table, p, plan.card, '').reply.code !== 200 && moves.drop(engine, table, p, game.drawn, '').reply.code !== 200) return;
      if (!plan.declare) {
        moves.commit(engine, table);
        return;
      }
      const json = JSON.stringify(best(table, p.hand).groups.map((cards) => ({ card_group: '0', cards })));
      moves.declare(engine, table, p, json, true);
      table.trigger();
    });
  });
}

// After another player's declare, a bot shows its hand.
function showHand(engine, table, p) {
  const game = table.game;
  table.ctx.clock.after(SHOW_MS, () => {
    if (table.game !== game || game.phase !== 'declare') return;
    const json = JSON.stringify(best(table, p.hand).groups.map((cards) => ({ card_group: '0', cards })));
    if (moves.declareBack(engine, table, p, json).trigger) table.trigger();
  });
}

module.exports = { playTurn, showHand };
