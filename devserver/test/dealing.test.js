'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { createRandom } = require('../lib/random');
const { Dealer } = require('../families/rounds/dealer');
const { handKind, DECK } = require('../families/rounds/cards');
const baccarat = require('../families/rounds/games/baccarat');

const GAMES = ['andar_bahar', 'dragon_tiger', 'baccarat', 'jackpot_teen_patti', 'red_black'].map((g) => require(`../families/rounds/games/${g}`));

test('a forced winner is dealt with cards that make it win', () => {
  for (const row of GAMES) {
    const dealer = new Dealer(row, createRandom(7));
    const rules = row.forceKeys?.winning_rule ?? [undefined];
    for (const winning of row.winnings) {
      for (const rule of rules) {
        dealer.force({ winning, ...(rule && { winning_rule: rule }) });
        const shown = dealer.open();
        const { cards, values } = dealer.deal(shown);
        const judged = row.judge(cards, values);
        const name = `${row.key} ${winning} ${rule ?? ''} ${cards}`;
        assert.equal(judged.winning, winning, name);
        if (rule) assert.equal(judged.winning_rule, rule, name);
        const all = shown.main_card ? [...cards, shown.main_card] : cards;
        assert.equal(new Set(all).size, all.length, `${name}: a card twice`);
        assert.ok(cards.every((c) => DECK.includes(c)), name);
      }
    }
  }
});

test('teen patti hand kinds', () => {
  const cases = [
    [['RPA', 'RP2', 'RP3'], '5'], [['RPQ', 'RPK', 'RPA'], '5'], [['BLK', 'BLA', 'BL2'], '3'], [['RS7', 'BP7', 'BL7'], '6'],
    [['RS4', 'BP6', 'BL5'], '4'], [['RS4', 'RS9', 'RSJ'], '3'], [['RS4', 'BP4', 'BL9'], '2'], [['RS2', 'BP9', 'BLK'], '1'],
    [['RS10', 'BPJ', 'BLQ'], '4'],
  ];
  for (const [cards, kind] of cases) assert.equal(handKind(cards), kind, cards.join(' '));
});

test('baccarat drawing rules', () => {
  const cases = [
    // Player, Banker, Player, Banker, then third cards; [winning, cards used]
    [['RP9', 'BL2', 'RSK', 'BP3', 'RP5', 'RS5'], '0', 4], // natural 9
    [['RP2', 'BL7', 'RS3', 'BPK', 'RPK', 'RS5'], '1', 5], // player draws to 5, banker stands on 7
    [['RP2', 'BLA', 'RS3', 'BP2', 'RP8', 'BL5'], '2', 5], // banker on 3 stands against an 8
    [['RP4', 'BL3', 'RSA', 'BP3', 'RP2', 'BL2'], '0', 5], // banker on 6 stands against a 2
    [['RP4', 'BL3', 'RSA', 'BP3', 'RP6', 'BL2'], '1', 6], // banker on 6 draws against a 6: 8 against 1
    [['RP3', 'BL5', 'RS3', 'BPK', 'RPK', 'BL3'], '0', 5], // player stands on 6, banker draws on 5
    [['RP7', 'BL7', 'RSK', 'BPK', 'RP5', 'BL5'], '2', 4], // both stand on 7, tie
  ];
  for (const [deck, winning, used] of cases) {
    const { cards, values } = baccarat.play(deck);
    assert.deepEqual([values.winning, cards.length], [winning, used], deck.join(' '));
  }
  assert.deepEqual(baccarat.play(['RP5', 'BL9', 'BP5', 'RS9']).values, { winning: '1', player_pair: '1', banker_pair: '1' });
});
