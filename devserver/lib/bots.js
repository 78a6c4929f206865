'use strict';
// The bot players that tables and timed rounds show beside the real ones.
const { stamp } = require('./dates');

const BOT_NAMES = [
  'Aarav', 'Vivaan', 'Aditya', 'Priya', 'Ananya', 'Rohan', 'Kavya', 'Ishaan', 'Meera', 'Arjun',
  'Diya', 'Kabir', 'Saanvi', 'Reyansh', 'Nisha', 'Vikram', 'Pooja', 'Rahul', 'Sneha', 'Karan',
];
const FEMALE = new Set(['Priya', 'Ananya', 'Kavya', 'Meera', 'Diya', 'Saanvi', 'Nisha', 'Pooja', 'Sneha']);

// The first `count` bots, each with a fresh balance and an avatar drawn from `avatars`.
function makeBots(random, avatars, count = BOT_NAMES.length) {
  const now = stamp();
  return BOT_NAMES.slice(0, count).map((name, i) => ({
    id: String(i + 1), name, gender: FEMALE.has(name) ? 'f' : 'm', coin: String(random.int(500, 250000)),
    avatar: random.pick(avatars), added_date: now, updated_date: now, isDeleted: '0',
  }));
}

module.exports = { makeBots, BOT_NAMES };
