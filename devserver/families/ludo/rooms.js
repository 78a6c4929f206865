'use strict';
// The relay's rooms: who is in them, in what order, who is master, and the
// list the lobby shows. It knows no game rules.

const HOLD_MS = 10000;

class Room {
  constructor({ name, max, open = true, visible = true, props = {}, listed = [] }) {
    this.name = name;
    this.max = max;
    this.open = open;
    this.visible = visible;
    this.props = { ...props };
    this.listed = listed.filter((key) => typeof key === 'string');
    this.players = []; // in arrival order: the first is master
    this.nextActor = 1;
    this.seq = 0;
    this.log = []; // every forwarded event, for players who come back
  }

  get full() {
    return this.players.length >= this.max;
  }

  get master() {
    return this.players.length ? this.players[0].actor : 0;
  }

  add(member) {
    const player = { actor: this.nextActor++, member, joinedAt: this.seq, hold: null };
    this.players.push(player);
    return player;
  }

  remove(actor) {
    const at = this.players.findIndex((p) => p.actor === actor);
    return at < 0 ? null : this.players.splice(at, 1)[0];
  }

  // What a returning player has not seen: the others' events after `seq`.
  missedBy(player, seq) {
    const after = Math.max(Number(seq) || 0, player.joinedAt);
    return this.log.filter((e) => e.seq > after && e.sender !== player.actor);
  }

  player(actor) {
    return this.players.find((p) => p.actor === actor) ?? null;
  }

  describe(player) {
    return {
      name: this.name, max: this.max, open: this.open, visible: this.visible, props: this.props,
      actor: player ? player.actor : 0, master: this.master,
      players: this.players.map((p) => p.member.card(p.actor)),
    };
  }

  listing() {
    const props = Object.fromEntries(this.listed.filter((k) => k in this.props).map((k) => [k, this.props[k]]));
    return { name: this.name, players: this.players.length, max: this.max, open: this.open, props };
  }

  // Random matching: open, visible, not full, and every expected property equal.
  matches(expected) {
    if (!this.open || !this.visible || this.full) return false;
    return Object.entries(expected ?? {}).every(([k, v]) => this.props[k] === v);
  }
}

module.exports = { Room, HOLD_MS };
