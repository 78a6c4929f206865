'use strict';
// A player's moves in a game. Each returns { reply, trigger }: the answer to
// the emit, and whether the table is told to fetch its state afterwards.
const { norm, isJoker, removeCard, sameCards } = require('./cards');
const { judge } = require('./melds');
const { shuffle } = require('./deal');

const HOLD_MS = 2000; // a finish card looks like a discard until "declare" follows
const refused = (message, extra = {}) => ({ reply: { message, code: 406, ...extra }, trigger: false });
const done = (reply = {}, trigger = true) => ({ reply: { message: 'Success', code: 200, ...reply }, trigger });

function onTurn(engine, table, p) {
  const { game } = table;
  if (game.status !== 1 || !p || p.out) return 'You are not playing this game';
  if (game.phase !== 'turn' || engine.current(game) !== p) return 'Please wait for your turn';
  return null;
}

function draw(engine, table, p, fromPile) {
  const { game } = table;
  const empty = { card: [] };
  const why = onTurn(engine, table, p);
  if (why) return refused(why, empty);
  if (p.hand.length !== 13) return refused('You already have 14 cards, please discard a card', empty);
  const top = game.pile.at(-1);
  if (fromPile && (!top || isJoker(top, game.wild))) return refused('You cannot pick joker card', empty);
  if (!fromPile && game.deck.length === 0) game.deck = shuffle(engine.random, game.pile.splice(0, game.pile.length - 1));
  const card = fromPile ? game.pile.pop() : game.deck.shift();
  p.hand.push(card);
  Object.assign(p, { drew: true });
  game.drawn = card;
  game.lastCard = { userId: p.userId, card, fromPile, id: String(game.log.length + 1) };
  engine.log(game, p, fromPile ? 'pick_drop' : 'pick', { json: fromPile ? card : '' });
  return done(fromPile ? { card: [{ id: game.lastCard.id, card }] } : { card: [{ cards: card }] });
}

// Groups sent as text holding [{card_group, cards}], or null when unreadable.
function readGroups(json) {
  try {
    const list = typeof json === 'string' ? JSON.parse(json) : json;
    if (!Array.isArray(list)) return null;
    const groups = list.map((g) => (Array.isArray(g?.cards) ? g.cards.map(norm) : null));
    return groups.every(Boolean) ? groups.filter((g) => g.length) : null;
  } catch {
    return null;
  }
}

// The groups if they hold exactly the cards of the hand, else null.
const groupsOf = (p, json) => {
  const groups = readGroups(json);
  return groups && sameCards(groups.flat(), p.hand) ? groups : null;
};

function drop(engine, table, p, card, json) {
  const { game } = table;
  const why = onTurn(engine, table, p);
  if (why) return refused(why);
  if (p.hand.length !== 14) return refused('Please draw a card first');
  if (!removeCard(p.hand, card)) return refused('That card is not in your hand');
  p.groups = groupsOf(p, json) ?? p.groups;
  table.stopCount();
  game.phase = 'hold';
  game.hold = { userId: p.userId, card: norm(card) };
  // A bot says at once whether it declares.
  if (!p.bot) table.later(HOLD_MS, () => commit(engine, table));
  return done({}, false);
}

// The held card goes on the open pile and the turn passes.
function commit(engine, table) {
  const { game } = table;
  if (game.phase !== 'hold') return done();
  const p = engine.current(game);
  game.pile.push(game.hold.card);
  engine.log(game, p, 'drop', { json: game.hold.card });
  game.hold = null;
  engine.nextTurn(table);
  table.trigger();
  return done();
}

// "declare" (claimed correct) or "wrong-delclare" right after the finish card.
function declare(engine, table, p, json, claimed) {
  const { game } = table;
  if (game.phase !== 'hold' || game.hold?.userId !== p?.userId) return refused('Put a card on the finish desk first');
  table.ctx.clock.cancel(table.moveTimer);
  const groups = groupsOf(p, json);
  const correct = claimed && groups && judge(groups, game.wild).correct;
  if (!correct) {
    p.groups = groups ?? p.groups;
    engine.retire(table, p, 'wrong');
    return done();
  }
  p.groups = groups;
  game.finishCard = game.hold.card;
  game.hold = null;
  engine.declared(table, p);
  return done();
}

function pack(engine, table, p) {
  if (table.game.status !== 1 || !p || p.out || table.game.phase === 'declare') return refused('You are not playing this game');
  engine.retire(table, p, 'drop');
  return done();
}

function declareBack(engine, table, p, json) {
  const { game } = table;
  if (game.phase !== 'declare' || !p || p.out || p.back || p.userId === game.declareUser) return refused('Nothing to show now');
  p.groups = groupsOf(p, json);
  p.back = true;
  engine.log(game, p, 'declare_back');
  engine.maybeClose(table);
  return done();
}

module.exports = { draw, drop, commit, declare, pack, declareBack, readGroups, HOLD_MS };
