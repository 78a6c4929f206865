'use strict';
// The ludo board as the scripted opponent keeps it: routes of 57 cells
// (0-50 on the shared ring, 51-55 the seat's own column, 56 home), starts 13
// ring cells apart by seat quadrant, captures, the six rule and finishing.
// Modes with double pawns are not played here.

const HOME = 56;
const LAST_RING = 50;
const MODES = { Classic: { lock: false, toFinish: 4 }, Quick: { lock: true, toFinish: 1 } };

// Two seats sit on the diagonal; otherwise seat i takes quadrant i.
const quadrant = (seats, i) => (seats === 2 ? 2 * i : i);
const safe = (ring) => ring % 13 === 0 || ring % 13 === 8;

class Board {
  constructor(seats, modeName) {
    const mode = MODES[modeName];
    if (!mode) throw new Error(`mode ${modeName} is not played by the opponent`);
    this.mode = mode;
    this.seats = Array.from({ length: seats }, () => ({ pawns: [-1, -1, -1, -1], canEnterHome: !mode.lock, home: 0 }));
  }

  ring(seat, pos) {
    return pos >= 0 && pos <= LAST_RING ? (13 * quadrant(this.seats.length, seat) + pos) % 52 : null;
  }

  canMove(seat, pawn, steps) {
    const at = this.seats[seat].pawns[pawn];
    if (at < 0) return steps === 6;
    const dest = at + steps;
    if (at === HOME || dest > HOME) return false;
    return dest <= LAST_RING || this.seats[seat].canEnterHome;
  }

  legal(seat, steps) {
    return [0, 1, 2, 3].filter((p) => this.canMove(seat, p, steps));
  }

  // Plays a legal move; says whether the mover rolls again and whether it finished.
  move(seat, pawn, steps) {
    const s = this.seats[seat];
    const dest = s.pawns[pawn] < 0 ? 0 : s.pawns[pawn] + steps;
    s.pawns[pawn] = dest;
    let again = false;
    const cell = this.ring(seat, dest);
    if (cell !== null && !safe(cell)) {
      this.seats.forEach((other, o) => {
        if (o === seat) return;
        const there = other.pawns.map((pos, p) => (this.ring(o, pos) === cell ? p : -1)).filter((p) => p >= 0);
        if (there.length !== 1) return; // two of one player on a cell stand together
        other.pawns[there[0]] = -1;
        s.canEnterHome = true;
        again = true;
      });
    }
    let finished = false;
    if (dest === HOME) {
      s.home += 1;
      finished = s.home >= this.mode.toFinish;
      again = true;
    }
    return { again, finished };
  }

  toBase(seat) {
    this.seats[seat].pawns = [-1, -1, -1, -1];
  }
}

module.exports = { Board, HOME, MODES };
