'use strict';
// Player accounts and their sessions. Passwords are kept only as salted hashes.
const crypto = require('node:crypto');
const { stamp } = require('./dates');

function hashPassword(password, salt) {
  return crypto.scryptSync(String(password), salt, 32).toString('hex');
}

class Accounts {
  constructor(random) {
    this.random = random;
    this.reset();
  }

  reset() {
    this.byUserId = new Map();
    this.sessions = new Map(); // user id -> session token
    this.nextId = 101;
  }

  create({ name, mobile, password, email = '', referredBy = '', profilePic = '' }) {
    const id = String(this.nextId++);
    const salt = this.random.hex(16);
    const account = {
      id, name, mobile, email, salt,
      passwordHash: hashPassword(password, salt),
      profile_pic: profilePic,
      referral_code: `CR${id}${this.random.hex(4).toUpperCase()}`,
      referred_by: referredBy,
      kyc: null,
      bank: null,
      added_date: stamp(),
    };
    this.byUserId.set(id, account);
    return account;
  }

  byId(id) {
    return this.byUserId.get(String(id ?? '')) ?? null;
  }

  byMobile(mobile) {
    for (const a of this.byUserId.values()) if (a.mobile === String(mobile ?? '')) return a;
    return null;
  }

  byReferralCode(code) {
    for (const a of this.byUserId.values()) if (code && a.referral_code === code) return a;
    return null;
  }

  checkPassword(account, password) {
    const given = Buffer.from(hashPassword(password ?? '', account.salt), 'hex');
    return crypto.timingSafeEqual(given, Buffer.from(account.passwordHash, 'hex'));
  }

  setPassword(account, password) {
    account.salt = this.random.hex(16);
    account.passwordHash = hashPassword(password, account.salt);
  }

  // A new sign-in replaces the player's previous session.
  signIn(account) {
    const token = this.random.hex(32);
    this.sessions.set(account.id, token);
    return token;
  }

  token(account) {
    return this.sessions.get(account.id) ?? this.signIn(account);
  }

  // The account whose current session is (userId, token), or null.
  session(userId, token) {
    const expected = this.sessions.get(String(userId ?? ''));
    if (!expected || typeof token !== 'string' || token.length !== expected.length) return null;
    if (!crypto.timingSafeEqual(Buffer.from(token), Buffer.from(expected))) return null;
    return this.byId(userId);
  }

  expire(userId) {
    return this.sessions.delete(String(userId ?? ''));
  }
}

module.exports = { Accounts };
