'use strict';
// The room relay on "/ludo_rooms": sign-in checked against the sessions,
// rooms with actor numbers and a master, events forwarded in one order to the
// other players stamped with the sender, and a dropped player's seat held
// for 10 s with the events it missed; the same player coming back on a new
// link before the old one is seen to drop takes the seat over.
const { Room, HOLD_MS } = require('./rooms');

const text = (v, max = 64) => (typeof v === 'string' ? v.slice(0, max) : '');
const readContent = (c) => {
  if (c && c.type === 'int' && Number.isInteger(c.value)) return { type: 'int', value: c.value | 0 };
  if (c && c.type === 'text' && typeof c.value === 'string') return { type: 'text', value: c.value.slice(0, 2000) };
  return { type: 'none', value: null };
};

class Member {
  constructor(socket, user, auth) {
    this.socket = socket;
    this.userId = String(user.id);
    this.nickname = text(auth.username) || this.userId;
    this.room = null;
    this.player = null;
    this.inLobby = false;
  }

  card(actor) {
    return { actor, nickname: this.nickname, user_id: this.userId };
  }
}

class Relay {
  constructor(ctx, nsp) {
    this.ctx = ctx;
    this.nsp = nsp;
    this.rooms = new Map();
    this.members = new Set();
    this.listeners = [];
    this.named = 0;
  }

  // fn(room, senderActor, code, content) for every event the relay forwards.
  onEvent(fn) {
    this.listeners.push(fn);
  }

  reset() {
    for (const room of this.rooms.values()) for (const p of room.players) if (p.hold) this.ctx.clock.cancel(p.hold);
    this.rooms.clear();
  }

  authenticate(socket, next) {
    const auth = socket.handshake.auth ?? {};
    const user = this.ctx.accounts.session(auth.user_id, auth.token);
    if (!user) return next(new Error('Authentication failed'));
    socket.data.member = new Member(socket, user, auth);
    return next();
  }

  connect(socket) {
    const member = socket.data.member;
    this.members.add(member);
    const on = (event, fn) => socket.on(event, (arg) => fn(arg && typeof arg === 'object' ? arg : {}));
    on('nickname', (a) => this.rename(member, text(a.nickname)));
    on('player_id', () => {}); // the id others see is always the signed-in one
    on('join_lobby', () => this.joinLobby(member));
    on('leave_lobby', () => {
      member.inLobby = false;
      socket.emit('lobby_left', {});
    });
    on('create', (a) => this.create(member, a));
    on('join', (a) => this.join(member, text(a.name), 'join_failed'));
    on('join_random', (a) => this.joinRandom(member, a.expected));
    on('rejoin', (a) => this.rejoin(member, text(a.name), Number(a.actor), a.seq));
    on('leave', () => this.leave(member, true));
    on('set_room', (a) => this.setRoom(member, a));
    on('raise', (a) => this.raise(member, a));
    on('chat_status', (a) => this.nsp.emit('chat_status', { user: member.nickname, status: Number(a.status) | 0 }));
    on('chat_private', (a) => this.privateMessage(member, text(a.to), text(a.message, 500)));
    socket.on('disconnect', () => this.drop(member));
    socket.emit('ready', { user_id: member.userId, nickname: member.nickname });
  }

  rename(member, nickname) {
    if (!nickname) return;
    member.nickname = nickname;
    if (member.room) this.toRoom(member.room, 'player_changed', member.card(member.player.actor), member);
  }

  joinLobby(member) {
    member.inLobby = true;
    member.socket.emit('lobby_joined', {});
    member.socket.emit('lobby', { rooms: this.listing() });
  }

  listing() {
    return [...this.rooms.values()].filter((r) => r.visible).map((r) => r.listing());
  }

  pushLobby() {
    const rooms = this.listing();
    for (const m of this.members) if (m.inLobby) m.socket.emit('lobby', { rooms });
  }

  create(member, a) {
    const max = Number(a.max);
    if (member.room) return member.socket.emit('create_failed', { message: 'Already in a room' });
    if (!Number.isInteger(max) || max < 1 || max > 4) return member.socket.emit('create_failed', { message: 'Bad player count' });
    const name = text(a.name) || `room-${++this.named}-${this.ctx.random.hex(4)}`;
    if (this.rooms.has(name)) return member.socket.emit('create_failed', { message: 'A room with this name exists' });
    const props = Object.fromEntries(Object.entries(a.props && typeof a.props === 'object' ? a.props : {})
      .filter(([, v]) => ['string', 'number', 'boolean'].includes(typeof v)));
    const room = new Room({ name, max, open: a.open !== false, visible: a.visible !== false, props, listed: Array.isArray(a.listed) ? a.listed : [] });
    this.rooms.set(name, room);
    member.socket.emit('created', { name });
    this.enter(member, room);
  }

  join(member, name, refusal) {
    const room = this.rooms.get(name);
    const why = member.room ? 'Already in a room' : !room ? 'No such room' : room.full ? 'The room is full' : !room.open ? 'The room is closed' : '';
    if (why) return member.socket.emit(refusal, { message: why });
    return this.enter(member, room);
  }

  joinRandom(member, expected) {
    const wanted = expected && typeof expected === 'object' ? expected : {};
    const room = member.room ? null : [...this.rooms.values()].find((r) => r.matches(wanted));
    if (!room) return member.socket.emit('random_failed', { message: 'No match found' });
    return this.enter(member, room);
  }

  enter(member, room) {
    const player = room.add(member);
    member.room = room;
    member.player = player;
    this.toRoom(room, 'player_entered', member.card(player.actor), member);
    member.socket.emit('joined', room.describe(player));
    this.pushLobby();
  }

  rejoin(member, name, actor, seq) {
    const room = this.rooms.get(name);
    const player = room && room.player(actor);
    if (member.room || !player || player.member === member || player.member.userId !== member.userId) {
      return member.socket.emit('join_failed', { message: 'The seat is gone' });
    }
    if (player.hold) this.ctx.clock.cancel(player.hold);
    player.hold = null;
    const stale = player.member; // a link the relay has not seen drop yet
    if (stale.player === player) {
      stale.room = null;
      stale.player = null;
      stale.socket.disconnect(true);
    }
    member.nickname = player.member.nickname;
    player.member = member;
    member.room = room;
    member.player = player;
    member.socket.emit('joined', room.describe(player));
    for (const event of room.missedBy(player, seq)) member.socket.emit('event', event);
  }

  setRoom(member, a) {
    const room = member.room;
    if (!room) return;
    if (typeof a.open === 'boolean') room.open = a.open;
    if (typeof a.visible === 'boolean') room.visible = a.visible;
    this.toRoom(room, 'room_changed', { open: room.open, visible: room.visible });
    this.pushLobby();
  }

  raise(member, a) {
    const room = member.room;
    const code = Number(a.code);
    if (!room || !Number.isInteger(code) || code < 0 || code > 255) return;
    const content = readContent(a.content);
    const event = { code, content, sender: member.player.actor, seq: ++room.seq };
    room.log.push(event);
    for (const p of room.players) if (p !== member.player && !p.hold) p.member.socket.emit('event', event);
    for (const fn of this.listeners) fn(room, member.player.actor, code, content);
  }

  privateMessage(member, to, message) {
    for (const m of this.members) if (m.nickname === to) m.socket.emit('chat_private', { from: member.nickname, message });
  }

  toRoom(room, event, payload, except = null) {
    for (const p of room.players) if (p.member !== except && !p.hold) p.member.socket.emit(event, payload);
  }

  // A player goes: the others hear it, a new master is named, an empty room vanishes.
  leave(member, answer) {
    const room = member.room;
    if (!room) return answer && member.socket.emit('left', {});
    const master = room.master;
    const player = room.remove(member.player.actor);
    if (player && player.hold) this.ctx.clock.cancel(player.hold);
    member.room = null;
    member.player = null;
    if (answer) member.socket.emit('left', {});
    if (!room.players.length) this.rooms.delete(room.name);
    else {
      this.toRoom(room, 'player_left', { actor: player.actor });
      if (room.master !== master) this.toRoom(room, 'master', { actor: room.master });
    }
    return this.pushLobby();
  }

  drop(member) {
    this.members.delete(member);
    const player = member.player;
    if (!player) return;
    player.hold = this.ctx.clock.after(HOLD_MS, () => {
      if (player.member === member) this.leave(member, false);
    });
    player.hold.unref?.(); // a server that is closing waits for no seat
  }
}

module.exports = { Relay, Member };
