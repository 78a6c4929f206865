'use strict';
// The tournament list and its calls, served on the socket server's base: the
// seeded tournaments (one for each state of the list's button, and a finished
// one with winners), joining for the fee, the info with rounds and prizes, the
// winners, and the clock that opens the seats and starts each round.
const { day } = require('../../lib/dates');

const BREAK_SECONDS = 180; // between two rounds
const SEAT_OPENS = 300;

const SEEDS = [
  { name: 'Morning Masters', fee: 10, prize: 500, maxPlayer: 50, startIn: 3 * 3600, registered: false },
  { name: 'Evening Classic', fee: 25, prize: 1000, maxPlayer: 100, startIn: 2 * 3600, registered: true },
  { name: 'Quick Fire Cup', fee: 5, prize: 200, maxPlayer: 20, startIn: 240, registered: true },
  { name: 'Weekend Mega', fee: 50, prize: 5000, maxPlayer: 200, startIn: -3600, registered: false, closed: true },
  { name: 'Diwali Special', fee: 20, prize: 2000, maxPlayer: 60, startIn: -86400, registered: true, completed: true },
];

const PRIZES = [[1, 1, 0.5], [2, 2, 0.3], [3, 5, 0.05]];

const clockText = (date) => date.toLocaleTimeString('en-GB', { hour: '2-digit', minute: '2-digit', hour12: true }).toUpperCase();
const at = (seconds) => new Date(Date.now() + seconds * 1000);

function create(id, seed) {
  const t = {
    id, name: seed.name, fee: seed.fee, prize: seed.prize, maxPlayer: seed.maxPlayer, totalRounds: 2, round: 1,
    startIn: seed.startIn, phase: seed.completed ? 'completed' : 'registration', closed: Boolean(seed.closed),
    players: new Set(), seededJoined: Boolean(seed.registered), others: 7 + id * 3, totals: new Map(), rows: [], winner: '0',
    winners: [], table: null, start: at(seed.startIn),
  };
  if (seed.completed) {
    t.round = 3;
    t.winners = ['Asha', 'Ravi', 'Meera', 'Kabir'].map((user_name, i) => ({
      tournament_id: id, amount: [1000, 600, 100, 100][i], user_id: 9100 + i, total_points: 12 + i * 9, round: 2,
      position: i + 1, is_ticket_win: 0, user_name, profile_pic: '',
    }));
  }
  return t;
}

function prizeRows(t) {
  return PRIZES.map(([from, to, share], i) => ({
    id: i + 1, tournament_id: t.id, from_position: from, to_position: to, players: String(to - from + 1),
    winning_price: String(Math.round(t.prize * share)), given_in_round: t.totalRounds, added_date: '', updated_date: null, isDeleted: 0,
  }));
}

class Tournaments {
  constructor(ctx, engine) {
    Object.assign(this, { ctx, engine, ticker: null });
    engine.tournaments = new Map();
  }

  get list() {
    return this.engine.tournaments;
  }

  reset() {
    this.ctx.clock.cancel(this.ticker);
    this.list.clear();
    SEEDS.forEach((seed, i) => this.list.set(i + 1, Object.assign(create(i + 1, seed), { rounds: this })));
    this.ticker = this.ctx.clock.every(1000, () => this.tick());
  }

  // One game second: the waits count down; a round starts at 0.
  tick() {
    for (const t of this.list.values()) {
      if (t.phase !== 'registration' && t.phase !== 'break') continue;
      t.startIn -= 1;
      t.start = at(t.startIn);
      const table = t.table;
      if (table && table.game.status === 0) table.emit('tournament_start_time', t.startIn);
      if (t.startIn <= 0) this.startRound(t);
    }
  }

  startRound(t) {
    t.phase = 'playing';
    const table = t.table;
    if (table && table.game.status === 0 && table.occupied().length >= 2) this.engine.deal(table);
  }

  // After each deal: a break before the next round, or the end and the prizes.
  finished(t, players) {
    if (t.round < t.totalRounds) {
      Object.assign(t, { phase: 'break', round: t.round + 1, startIn: BREAK_SECONDS, start: at(BREAK_SECONDS) });
      return;
    }
    t.phase = 'completed';
    const ranked = [...players].sort((a, b) => (t.totals.get(a.userId) ?? 0) - (t.totals.get(b.userId) ?? 0));
    t.winner = ranked[0].userId;
    t.round += 1;
    const prizes = prizeRows(t);
    t.winners = ranked.map((p, i) => {
      const prize = prizes.find((r) => i + 1 >= r.from_position && i + 1 <= r.to_position);
      const amount = prize ? Number(prize.winning_price) : 0;
      if (amount > 0 && !p.bot) this.ctx.ledger.post(p.userId, amount * 100, `Tournament ${t.name} prize`, 'winning');
      return { tournament_id: t.id, amount, user_id: Number(p.userId), total_points: t.totals.get(p.userId) ?? 0, round: t.totalRounds, position: i + 1, is_ticket_win: 0, user_name: p.name, profile_pic: '' };
    });
  }

  // The seeded player starts out registered for some of the tournaments.
  joinedBy(t, userId) {
    if (t.players.has(String(userId))) return true;
    return t.seededJoined && this.ctx.accounts.byId(userId)?.mobile === this.ctx.config.mobile;
  }

  seatOpen(t) {
    if (t.phase === 'playing') return true;
    return (t.phase === 'registration' || t.phase === 'break') && t.startIn <= SEAT_OPENS;
  }

  startText(t) {
    return clockText(t.start);
  }

  // The list's button: 0 join, 1 joined, 2 take the seat, 4 running, 5 expired.
  status(t, userId) {
    const joinedIt = this.joinedBy(t, userId);
    if (t.phase === 'completed') return joinedIt ? 1 : 5;
    if (!joinedIt) return t.closed || t.phase !== 'registration' ? 5 : 0;
    if (t.phase === 'playing') return 4;
    return this.seatOpen(t) ? 2 : 1;
  }

  row(t, userId) {
    const registration = new Date(t.start.getTime() - 2 * 86400000);
    const between = t.phase === 'break';
    return {
      id: t.id, registration_start_date: day(registration), registration_start_time: '10:00:00', start_date: day(t.start), start_time: t.start.toTimeString().slice(0, 8),
      registration_fee: t.fee, winning_amount: t.prize, name: t.name, max_player: t.maxPlayer, total_round: t.totalRounds, is_mega_tournament: t.prize >= 5000 ? 1 : 0,
      is_completed: t.phase === 'completed' ? 1 : 0, participationStatus: this.joinedBy(t, userId) ? 1 : 0, total_participants: t.players.size + t.others,
      is_full: 0, can_register: t.phase === 'registration' && !t.closed ? 1 : 0, tournament_status: this.status(t, userId),
      upcoming_round_time: between ? t.startIn : 0, upcoming_round: between ? String(t.round) : null, current_round: Math.min(t.round, t.totalRounds),
      registration_start_time_format: '10:00 AM', registration_start_date_format: day(registration).split('-').reverse().join('-'),
      start_date_format: day(t.start).split('-').reverse().join('-'), start_time_format: clockText(t.start),
      start_time_in_second: t.phase === 'registration' && t.startIn > 0 ? String(t.startIn) : '',
    };
  }

  info(t) {
    const rounds = Array.from({ length: t.totalRounds }, (_, i) => ({
      id: i + 1, tournament_id: t.id, start_date: day(t.start), start_time: clockText(new Date(t.start.getTime() + i * BREAK_SECONDS * 1000)), round: i + 1,
      winner_user_count: i + 1 === t.totalRounds ? 1 : 3, table_players_info: '3', deal_info: '1', status: 0, added_date: '', updated_date: null, isDeleted: 0,
    }));
    return {
      id: t.id, registration_start_date: day(t.start), registration_start_time: '10:00:00', start_date: day(t.start), start_time: t.start.toTimeString().slice(0, 8),
      registration_fee: t.fee, winning_amount: t.prize, name: t.name, max_player: t.maxPlayer, is_mega_tournament: 0,
      is_completed: t.phase === 'completed' ? 1 : 0, total_participants: t.players.size + t.others, rounds, prizes: prizeRows(t),
    };
  }

  register(family) {
    const { ctx } = family;
    const byId = (f) => this.list.get(Number(f.tournament_id));
    // Every tournament call goes to the socket server's base.
    family.post('api/rummy-tournament', (f, { user }) => ({
      message: 'Success', tournaments: [...this.list.values()].map((t) => this.row(t, user.id)), code: 200,
    }), { session: 'user', base: 'socket' });
    family.post('api/rummy-tournament/participate', (f, { user }) => {
      const t = byId(f);
      if (!t) return { message: 'No such tournament', code: 404 };
      if (this.joinedBy(t, user.id)) return { message: 'You have already joined this tournament', code: 406 };
      if (t.phase !== 'registration' || t.closed) return { message: 'Registration is closed', code: 406 };
      if (!ctx.ledger.post(user.id, -t.fee * 100, `Tournament ${t.name} fee`)) return { message: 'Insufficient balance to join', code: 406 };
      t.players.add(user.id);
      return { message: 'You have joined the tournament', code: 200 };
    }, { session: 'user', base: 'socket' });
    family.post('api/rummy-tournament/info', (f) => {
      const t = byId(f);
      return t ? { message: 'Success', tournament: this.info(t), code: 200 } : { message: 'No such tournament', code: 404 };
    }, { base: 'socket' });
    family.get('api/rummy-tournament/winners/:id', (f, { req }) => {
      const t = this.list.get(Number(req.params.id));
      return { message: 'Success', winners: t ? t.winners : [], code: 200 };
    }, { appToken: false, base: 'socket' });
    // Test rigging: the seconds to a tournament's start (or next round). A
    // round that has started with nothing dealt on its table waits again, so
    // a long run can still see a countdown that the seeded clock has passed.
    family.control('tournament-time', ({ tournament_id, start_in }) => {
      const t = this.list.get(Number(tournament_id));
      if (!t || !Number.isFinite(Number(start_in))) throw new Error('tournament_id and start_in are required');
      Object.assign(t, { startIn: Number(start_in), start: at(Number(start_in)) });
      const dealt = t.table && t.table.game.status !== 0;
      if (t.phase === 'playing' && !dealt && t.startIn > 0) t.phase = t.round > 1 ? 'break' : 'registration';
      return { ok: true, phase: t.phase };
    });
  }
}

module.exports = { Tournaments, BREAK_SECONDS, SEAT_OPENS };
