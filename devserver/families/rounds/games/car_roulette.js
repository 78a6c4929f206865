'use strict';
// Car Roulette: eight cars round a track of lights; the winner pays 8 times the stake.
const { ringGame } = require('./light_ring');

module.exports = ringGame({
  key: 'car_roulette',
  title: 'Car Roulette',
  namespace: '/car_roulette',
  timerEvent: 'car_roulette_timer',
  statusEvent: 'car_roulette_status',
  api: 'CarRoulette',
  cardRound: 'car_roulette_id',
  totals: ['toyota_amount', 'mahindra_amount', 'audi_amount', 'bmw_amount', 'mercedes_amount', 'porsche_amount',
    'lamborghini_amount', 'ferrari_amount'],
});
