'use strict';
// Start-up settings, sign-in, sign-up with a one-time password, password reset,
// profile and wallet.
const { AVATARS, NOTIFICATION_IMAGE, appBanners, settings, profileReply } = require('./records');

const refuse = (message) => ({ message, code: 406 });
const NEW_PLAYER_BALANCE = '1000';

function register(family, state) {
  const { ctx } = family;
  const { accounts } = ctx;

  family.post('api/user/setting', () => ({
    message: 'Success', notification_image: NOTIFICATION_IMAGE, app_banner: appBanners(),
    avatar: AVATARS, setting: settings(ctx), code: 200,
  }));

  family.post('api/User/login', ({ mobile, password }) => {
    const account = accounts.byMobile(mobile);
    if (!account || !accounts.checkPassword(account, password)) return refuse('Invalid mobile number or password');
    accounts.signIn(account);
    return profileReply(ctx, account, 'Login successful');
  });

  family.post('api/User/send_otp', ({ mobile = '', type = '' }) => {
    if (!mobile) return refuse('Please enter your mobile number');
    if (type === 'register' && accounts.byMobile(mobile)) return refuse('Mobile number already registered');
    const otpId = state.nextOtpId++;
    state.otps.set(otpId, { mobile, type });
    ctx.log('one-time password sent for otp_id', otpId);
    return { message: 'OTP sent successfully', otp_id: otpId, code: 200 };
  });

  family.post('api/User/register', (f) => {
    const otp = state.otps.get(Number(f.otp_id));
    if (!f.name || !f.mobile || !f.password) return refuse('Please fill all the details');
    if (!otp || otp.mobile !== f.mobile || f.otp !== ctx.config.otp) return refuse('Invalid OTP');
    if (accounts.byMobile(f.mobile)) return refuse('Mobile number already registered');
    state.otps.delete(Number(f.otp_id));
    const referrer = accounts.byReferralCode(f.referral_code);
    const account = accounts.create({
      name: f.name, mobile: f.mobile, password: f.password, referredBy: referrer?.id ?? '',
      profilePic: ctx.random.pick(AVATARS),
    });
    ctx.ledger.open(account.id);
    ctx.ledger.post(account.id, ctx.money.parse(NEW_PLAYER_BALANCE), 'play money for a new account');
    return { message: 'Registered successfully', user_id: account.id, token: accounts.signIn(account), code: 200 };
  });

  family.post('api/User/forgot_password', ({ mobile }) => {
    if (!accounts.byMobile(mobile)) return refuse('Mobile number is not registered');
    return { message: 'Password reset instructions have been sent to your registered mobile number', code: 200 };
  });

  family.post('api/User/profile', (f, { user }) => profileReply(ctx, user), { session: 'profile' });

  family.post('api/User/wallet', (f, { user }) => ({
    message: 'Success', wallet: ctx.money.toText(ctx.ledger.balance(user.id).wallet), code: 200,
  }), { session: 'user' });

  family.post('api/User/randomBoatUsers', () => ({ List: state.bots, message: 'Success', code: 200 }));
}

module.exports = { register };
