'use strict';
// The wallet: plans and gateway orders paid on a local page, manual claims,
// crypto orders, the agent cashier and its chat, redeem options
// and withdrawals that settle after a short delay, and the lists (statement,
// earnings, game histories), all fed by the one ledger.
const PARTS = ['deposits', 'claims', 'agents', 'withdrawals', 'lists'].map((p) => require(`./${p}`));

module.exports = {
  name: 'wallet',
  register(family) {
    const state = {};
    family.onReset(() => {
      Object.assign(state, { orders: new Map(), nextOrder: 1, purchases: [], withdrawals: [], nextWithdrawal: 1,
        chats: new Map(), nextConversation: 1, nextMessage: 1 });
      for (const part of PARTS) part.reset?.(family.ctx, state);
    });
    for (const part of PARTS) part.register(family, state);
  },
};
