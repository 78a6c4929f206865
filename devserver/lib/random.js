'use strict';
// Seedable random source (mulberry32); everything random in the server draws from it.

function createRandom(seed) {
  let state = 0;
  const source = {
    reseed(value) {
      state = Number(value) >>> 0;
    },
    next() {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    },
    // Integer in [min, max], both ends included.
    int(min, max) {
      return min + Math.floor(source.next() * (max - min + 1));
    },
    pick(list) {
      return list[Math.floor(source.next() * list.length)];
    },
    hex(length) {
      let out = '';
      while (out.length < length) out += Math.floor(source.next() * 16).toString(16);
      return out;
    },
  };
  source.reseed(seed);
  return source;
}

module.exports = { createRandom };
