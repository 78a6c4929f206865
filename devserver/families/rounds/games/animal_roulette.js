'use strict';
// Animal Roulette: tiger, snake, shark, wolf (sent as the fox), cheetah, bear,
// whale and lion round a ring of lights; the winner pays 8 times the stake.
const { ringGame } = require('./light_ring');

module.exports = ringGame({
  key: 'animal_roulette',
  title: 'Animal Roulette',
  namespace: '/animal_roulette',
  timerEvent: 'animal_roulette_timer',
  statusEvent: 'animal_roulette_status',
  api: 'AnimalRoulette',
  cardRound: 'animal_roulette_id',
  totals: ['tiger_amount', 'snake_amount', 'shark_amount', 'fox_amount', 'cheetah_amount', 'bear_amount', 'whale_amount',
    'lion_amount'],
});
