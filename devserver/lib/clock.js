'use strict';
// Timers for timed games; with a speed factor F they run F times faster.

function createClock(factor = 1) {
  let speed = factor;
  const timers = new Set();
  const clock = {
    get speed() {
      return speed;
    },
    setSpeed(value) {
      if (!(value > 0)) throw new Error('speed must be a positive number');
      speed = value;
    },
    // Game milliseconds to wall milliseconds. Applies to timers started after a change.
    wall(ms) {
      return ms / speed;
    },
    after(ms, fn) {
      const t = setTimeout(() => {
        timers.delete(t);
        fn();
      }, clock.wall(ms));
      timers.add(t);
      return t;
    },
    every(ms, fn) {
      const t = setInterval(fn, clock.wall(ms));
      timers.add(t);
      return t;
    },
    sleep(ms) {
      return new Promise((resolve) => clock.after(ms, resolve));
    },
    cancel(t) {
      clearTimeout(t);
      clearInterval(t);
      timers.delete(t);
    },
    stopAll() {
      for (const t of timers) clock.cancel(t);
    },
  };
  return clock;
}

module.exports = { createClock };
