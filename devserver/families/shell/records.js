'use strict';
// Reply records of the account calls, built from an account and its balance.
const { pageHtml } = require('../../lib/pages');

const AVATARS = Array.from({ length: 12 }, (_, i) => `avatar_${i + 1}.png`);
const BANNERS = ['banner_1.png', 'banner_2.png', 'banner_3.png'];
const NOTIFICATION_IMAGE = 'notification.png';
const BANNER_DATE = '2024-01-01 10:00:00';

const appBanners = () => BANNERS.map((banner, i) => ({
  id: String(i + 1), banner, createdDate: BANNER_DATE, updatedDate: BANNER_DATE, isDeleted: '0',
}));

function settings(ctx, account = null) {
  const code = account?.referral_code ?? '';
  return {
    min_redeem: '200',
    referral_amount: '50',
    contact_us: pageHtml('contact-us'),
    terms: pageHtml('terms-conditions'),
    privacy_policy: pageHtml('privacy-policy'),
    help_support: pageHtml('contact-us'),
    app_version: '1',
    share_text: 'Join me for rummy, teen patti and more - play with my code and get a welcome bonus!',
    dollar: '85.00',
    referral_link: `${ctx.config.baseUrl}?referral_code=${encodeURIComponent(code)}`,
    referral_id: code,
    refund_policy: '<p>Deposits are refunded to the original payment method within 7 working days.</p>',
    about_us: '<p>Card, table and betting games with friends, every day.</p>',
  };
}

function userDatum(ctx, account) {
  const b = ctx.ledger.balance(account.id);
  const text = ctx.money.toText;
  return {
    id: account.id, name: account.name, email: account.email, mobile: account.mobile, upi: '',
    profile_pic: account.profile_pic, referral_code: account.referral_code,
    wallet: text(b.wallet), unutilized_wallet: text(b.unutilized), winning_wallet: text(b.winning),
    bonus_wallet: text(b.bonus), token: ctx.accounts.token(account),
    user_type: '0', gender: 'm', referred_by: account.referred_by, game_played: '0', status: '1',
    added_date: account.added_date, updated_date: account.updated_date ?? account.added_date, isDeleted: '0',
  };
}

// The profile reply, also the login reply.
function profileReply(ctx, account, message = 'Success') {
  return {
    message,
    user_data: [userDatum(ctx, account)],
    user_kyc: account.kyc ? [{ ...account.kyc }] : [],
    user_bank_details: account.bank ? [{ ...account.bank }] : [],
    setting: settings(ctx, account),
    avatar: AVATARS,
    notification_image: NOTIFICATION_IMAGE,
    app_banner: appBanners(),
    code: 200,
  };
}

module.exports = { AVATARS, BANNERS, NOTIFICATION_IMAGE, appBanners, settings, profileReply };
