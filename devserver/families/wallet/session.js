'use strict';
// Wallet calls refuse a wrong session with 406, as the operator does here.
const refuse = (message) => ({ message, code: 406 });

function signedIn(ctx, form) {
  return ctx.accounts.session(form.user_id, form.token);
}

// Wraps a handler(form, user, req) so that a wrong session is refused.
const withUser = (ctx, handler) => (form, { req }) => {
  const user = signedIn(ctx, form);
  if (!user) return refuse('Invalid user or token');
  return handler(form, user, req);
};

module.exports = { refuse, signedIn, withUser };
