'use strict';
// Support tickets and the player's notifications.
const { stamp } = require('../../lib/dates');

const CATEGORIES = ['1', '2', '3'];
const NOTIFICATIONS = [
  'Welcome! Collect your daily welcome bonus from the home screen.',
  'New tables are open in point rummy and pool rummy.',
  'Complete your KYC to enable withdrawals.',
];

function register(family, state) {
  const { ctx } = family;
  const opts = { session: 'user' };

  family.post('api/User/getTickets', (f, { user }) => ({
    message: 'Success', tickets: state.tickets.filter((t) => t.user_id === user.id), code: 200,
  }), opts);

  // The picture, when the app sends one, arrives as Base64 in the field "img".
  family.post('api/User/createTicket', (f, { user }) => {
    if (!f.description) return { message: 'Please enter a description', code: 406 };
    if (!CATEGORIES.includes(f.category)) return { message: 'Please choose a category', code: 406 };
    const img = f.img ? ctx.pictures.upload(f.img, `ticket_${user.id}`) : '';
    if (img === null) return { message: 'The picture must be a PNG or JPEG image', code: 406 };
    const now = stamp();
    state.tickets.push({
      id: String(state.tickets.length + 1), user_id: user.id, description: f.description, img,
      status: '0', category: f.category, reply: '', added_date: now, updated_date: now, isDeleted: '0',
    });
    return { message: 'Ticket created successfully', code: 200 };
  }, opts);

  family.post('api/User/getNotifications', () => ({
    message: 'Success', notification: state.notifications, code: 200,
  }), opts);
}

function seedNotifications() {
  const now = stamp();
  return NOTIFICATIONS.map((msg, i) => ({ id: String(i + 1), msg, added_date: now, updated_date: now, isDeleted: '0' }));
}

module.exports = { register, seedNotifications };
