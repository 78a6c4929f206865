'use strict';
// The records of a round as the status event and the last-rounds list carry
// them; the field order is that of the client's records.
const { stamp } = require('../../lib/dates');

const sum = (list) => list.reduce((a, b) => a + b, 0);

// Total staked on a side in rupees: the crowd's stakes and the players' bets.
function sideTotal(round, side) {
  return round.crowd[side] + playersStake(round, side);
}

// The signed-in players' stakes on a side in rupees.
function playersStake(round, side) {
  return Math.floor(sum(round.bets.filter((b) => b.bet === side).map((b) => b.amount)) / 100);
}

function gameRecord(row, round, decided) {
  const shown = Object.fromEntries(row.gameFields.map((k) => [k, (decided || row.openKeys?.includes(k)) ? round.values[k] ?? '' : '']));
  return {
    id: round.id, room_id: '1', ...shown, status: decided ? '1' : '0', added_date: round.added_date,
    time_remaining: decided ? 0 : round.secondsLeft, end_datetime: round.end_datetime, updated_date: stamp(),
  };
}

function cardRecords(row, round) {
  return round.cards.map((card, i) => ({
    id: String(round.cardId + i), [row.cardRound]: round.id, card, added_date: round.added_date,
  }));
}

function historyRow(row, round) {
  const total = sum(row.sides.map((s) => sideTotal(round, s)));
  const paid = sum(round.bets.map((b) => Math.round(b.amount * row.payout(b.bet, round.values)))) / 100;
  const fields = Object.fromEntries(row.historyFields.map((k) => [k, round.values[k] ?? '']));
  return {
    id: round.id, room_id: '1', ...fields, status: '1', winning_amount: String(paid), user_amount: String(paid),
    comission_amount: '0', total_amount: String(total), admin_profit: String(total - paid),
    end_datetime: round.end_datetime ?? round.added_date, random: '0', added_date: round.added_date, updated_date: stamp(),
  };
}

function statusPayload(engine) {
  const { row, round } = engine;
  const decided = engine.phase === 'result';
  return row.statusRecord({
    bots: engine.bots,
    game: [gameRecord(row, round, decided)],
    cards: decided ? cardRecords(row, round) : [],
    total: (side) => sideTotal(round, side),
    staked: (side) => playersStake(round, side),
    online: round.online,
    history: engine.history,
    jackpot: '100000.00',
    bigWinner: engine.bigWinner ? [engine.bigWinner] : [],
  });
}

module.exports = { statusPayload, historyRow, sideTotal, cardRecords };
