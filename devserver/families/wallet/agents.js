'use strict';
// The agent cashier: two agents who sell and buy play coins, chat with the
// player (each answers a message a moment later) and settle requests after a
// short delay. Their payment details are fake.
const { stamp } = require('../../lib/dates');
const { refuse, withUser } = require('./session');

const ANSWER_MS = 1500;
const SETTLE_MS = 4000;
const AGENTS = [
  { first_name: 'Asha', last_name: 'Rao', id: '11', agent_deposite_rate: '102', agent_withdraw_rate: '95',
    agent_acc_details: 'UPI asha.play@fake-upi · play money only' },
  { first_name: 'Vikram', last_name: 'Sen', id: '12', agent_deposite_rate: '101.5', agent_withdraw_rate: '96',
    agent_acc_details: 'Bank Play Bank 0000 1111 · IFSC FAKE0000001 · play money only' },
];
const ANSWERS = [
  'Hello! Pay to the details above and send your request with the UTR.',
  'Thank you, I will check it in a moment.',
  'Done from my side. Anything else?',
];

function register(family, state) {
  const { ctx } = family;
  const agentOf = (form) => AGENTS.find((a) => a.id === String(form.agent_id ?? ''));
  const conversation = (user, agent) => {
    const key = `${user.id}:${agent.id}`;
    if (!state.chats.has(key)) state.chats.set(key, { id: state.nextConversation++, messages: [] });
    return state.chats.get(key);
  };
  const say = (chat, agent, user, sender, text) => {
    const id = state.nextMessage++;
    chat.messages.push({
      id: String(id), conversation_id: String(chat.id), sender_type: sender, sender_id: sender === 'user' ? user.id : agent.id,
      message: text, added_date: stamp(), updated_date: stamp(),
    });
    return id;
  };

  family.post('api/User/getAgentList', withUser(ctx, (form) => {
    const coins = Number(form.amount);
    return { message: 'Success', data: coins >= 100 ? AGENTS : [], code: 200 };
  }));

  family.post('api/User/generateConversationId', withUser(ctx, (form, user) => {
    const agent = agentOf(form);
    if (!agent) return { message: 'No such agent', conversation_id: 0, chats: [], code: 406 };
    const chat = conversation(user, agent);
    return { message: 'Success', conversation_id: chat.id, chats: chat.messages, code: 200 };
  }));

  family.post('api/User/startConversation', withUser(ctx, (form, user) => {
    const agent = agentOf(form);
    const text = String(form.msg ?? '').trim();
    if (!agent || !text) return refuse('Please enter a message to send');
    const chat = conversation(user, agent);
    if (String(form.conversation_id) !== String(chat.id)) return refuse('Unknown conversation');
    const msgId = say(chat, agent, user, 'user', text);
    const answer = ANSWERS[Math.min(chat.messages.filter((m) => m.sender_type !== 'user').length, ANSWERS.length - 1)];
    ctx.clock.after(ANSWER_MS, () => say(chat, agent, user, 'agent', answer));
    return { message: 'Sent', msg_id: msgId, code: 200 };
  }));

  family.post('api/Plan/puchaseFromAgent', withUser(ctx, (form, user) => {
    const agent = agentOf(form);
    if (!agent) return refuse('Please choose an agent');
    const utr = String(form.utr ?? '').trim();
    if (!utr) return refuse('Please enter the UTR of your payment');
    const paise = ctx.money.parse(form.coins);
    if (!paise) return refuse('Please enter a valid amount');
    const photo = form.ss_image ? ctx.pictures.upload(form.ss_image, `agent_${user.id}`) : '';
    if (photo === null) return refuse('The screenshot must be a PNG or JPEG image');
    state.pending(user, paise, { utr, photo, transaction_type: 'agent', extra: agent.id });
    return { message: 'Request placed', code: 200 };
  }));

  family.post('api/Redeem/withdrawRequestForAgent', withUser(ctx, (form, user) => {
    const agent = agentOf(form);
    if (!agent) return refuse('Please choose an agent');
    const paise = ctx.money.parse(form.coins);
    if (!paise) return refuse('Please enter a valid amount');
    if (!ctx.ledger.post(user.id, -paise, `Withdrawal through agent ${agent.first_name}`, 'winning')) {
      return refuse('Insufficient Winning Wallet');
    }
    const w = {
      id: String(state.nextWithdrawal++), user_id: user.id, redeem_id: `agent:${agent.id}`, crypto_address: '',
      coin: ctx.money.toText(paise), mobile: String(form.mobile ?? ''), status: '0', created_date: stamp(), updated_date: stamp(),
      isDeleted: '0', user_name: user.name ?? '', user_mobile: user.mobile ?? '', bank_detail: '', adhar_card: '', upi: '',
    };
    state.withdrawals.push(w);
    ctx.clock.after(SETTLE_MS, () => Object.assign(w, { status: '1', updated_date: stamp() }));
    return { message: 'Withdraw request placed', code: 200 };
  }));
}

module.exports = { register, AGENTS, ANSWER_MS };
