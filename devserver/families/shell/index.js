'use strict';
// The app shell: accounts, profile, lobby, bonus, support and table lists.
const art = require('../../lib/art');
const { makeBots } = require('../../lib/bots');
const { AVATARS, BANNERS, NOTIFICATION_IMAGE } = require('./records');
const { seedSwitches } = require('./lobby');
const { seedNotifications } = require('./support');

const PARTS = ['signin', 'forms', 'bonus', 'support', 'lobby', 'tables'].map((p) => require(`./${p}`));

function definePictures(pictures) {
  AVATARS.forEach((name, i) => pictures.define('data/post', name, () => art.avatar(i)));
  BANNERS.forEach((name, i) => pictures.define('uploads/banner', name, () => art.banner(i)));
  pictures.define('uploads/images', NOTIFICATION_IMAGE, () => art.notificationPicture());
  for (let i = 0; i < 4; i++) pictures.define('data/post', `room_${i + 1}.png`, () => art.banner(i, 480, 300));
}

module.exports = {
  name: 'shell',
  register(family) {
    const state = {};
    family.onReset(() => {
      Object.assign(state, {
        otps: new Map(), nextOtpId: 1, bonus: new Map(), tickets: [],
        switches: seedSwitches(), notifications: seedNotifications(), bots: makeBots(family.ctx.random, AVATARS),
      });
    });
    definePictures(family.ctx.pictures);
    for (const part of PARTS) part.register(family, state);
  },
};
