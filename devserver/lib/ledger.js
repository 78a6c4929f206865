'use strict';
// The one place where balances change. A balance has three parts, all in paise:
// deposited money not yet played (unutilized), winnings, and bonus.
const { stamp } = require('./dates');

const PARTS = ['unutilized', 'winning', 'bonus'];

class Ledger {
  constructor() {
    this.reset();
  }

  reset() {
    this.balances = new Map();
    this.entries = [];
  }

  open(userId, opening = {}) {
    this.balances.set(String(userId), { unutilized: 0, winning: 0, bonus: 0 });
    for (const part of PARTS) if (opening[part]) this.post(userId, opening[part], 'opening balance', part);
  }

  balance(userId) {
    const b = this.balances.get(String(userId));
    if (!b) throw new Error(`no ledger account for user ${userId}`);
    return { ...b, wallet: b.unutilized + b.winning + b.bonus };
  }

  // Credit (amount > 0) into one part, or debit (amount < 0) from the named part
  // or else from unutilized, then winning, then bonus. A debit beyond the balance
  // is refused: returns null and changes nothing. Returns the new balance.
  // `play` marks a game stake ({ game, round, bet }); the round's payout is
  // written onto it later as `win` (paise), so histories come from the ledger.
  post(userId, amount, reason, part = null, play = null) {
    if (!Number.isSafeInteger(amount) || !reason) throw new Error('ledger post needs integer paise and a reason');
    if (part && !PARTS.includes(part)) throw new Error(`unknown balance part ${part}`);
    const b = this.balances.get(String(userId));
    if (!b) throw new Error(`no ledger account for user ${userId}`);
    const change = { unutilized: 0, winning: 0, bonus: 0 };
    if (amount >= 0) {
      change[part ?? 'unutilized'] = amount;
    } else {
      let due = -amount;
      for (const p of part ? [part] : PARTS) {
        const take = Math.min(due, b[p]);
        change[p] = -take;
        due -= take;
      }
      if (due > 0) return null;
    }
    for (const p of PARTS) b[p] += change[p];
    const after = this.balance(userId);
    this.entries.push({
      seq: this.entries.length + 1, user_id: String(userId), amount, reason, change, wallet: after.wallet, date: stamp(),
      ...(play ? { play: { ...play, win: null } } : {}),
    });
    return after;
  }

  // Gives back what entry `seq` (a debit) took from each part; returns the new balance.
  reverse(seq, reason) {
    const entry = this.entries[seq - 1];
    if (!entry || entry.amount >= 0) throw new Error(`entry ${seq} is not a debit`);
    let after = this.balance(entry.user_id);
    for (const part of PARTS) if (entry.change[part] < 0) after = this.post(entry.user_id, -entry.change[part], reason, part);
    return after;
  }

  // Writes a game's payout (paise, 0 for a loss) onto its marked stake, with
  // what the player put in all told when that was more than the marked post.
  settle(seq, win, played = null) {
    const { play } = this.entries[seq - 1] ?? {};
    if (!play) throw new Error(`entry ${seq} carries no play mark`);
    Object.assign(play, { win, ...(played === null ? {} : { played }) });
  }

  // The player's stakes in one game, oldest first.
  plays(userId, game) {
    return this.history(userId).filter((e) => e.play && e.play.game === game && !e.play.cancelled);
  }

  history(userId) {
    return this.entries.filter((e) => e.user_id === String(userId));
  }
}

module.exports = { Ledger };
