'use strict';
// The player's own records: profile, bank or crypto details, KYC and password.
const { stamp } = require('../../lib/dates');

const ok = (message) => ({ message, code: 200 });
const refuse = (message) => ({ message, code: 406 });
const KYC_STATUS = ['0', '1', '2'];

// An optional Base64 picture field: undefined when empty, null when not a picture.
function picture(ctx, text, prefix) {
  if (!text) return undefined;
  return ctx.pictures.upload(text, prefix);
}

const blankKyc = (user, now) => ({
  id: user.id, user_id: user.id, pan_no: '', pan_img: '', aadhar_no: '', aadhar_img: '',
  status: '0', reason: '', added_date: now, updated_date: now, isDeleted: '0',
});

function register(family) {
  const { ctx } = family;
  const opts = { session: 'user' };

  family.post('api/user/update_profile', (f, { user }) => {
    if (!f.name || !f.email) return refuse('Please enter name and email');
    const other = f.mobile ? ctx.accounts.byMobile(f.mobile) : null;
    if (other && other !== user) return refuse('Mobile number already registered');
    const pic = picture(ctx, f.profile_pic, `profile_${user.id}`);
    if (pic === null) return refuse('Profile picture must be a PNG or JPEG image');
    Object.assign(user, { name: f.name, email: f.email, updated_date: stamp() });
    if (f.mobile) user.mobile = f.mobile;
    if (pic) user.profile_pic = pic;
    return ok('Profile updated successfully');
  }, opts);

  family.post('api/user/update_bank_details', (f, { user }) => {
    const crypto = f.crypto_address !== undefined || f.crypto_wallet_type !== undefined;
    const required = crypto ? ['crypto_address', 'crypto_wallet_type'] : ['bank_name', 'ifsc_code', 'acc_holder_name', 'acc_no'];
    if (required.some((k) => !f[k])) return refuse('Please fill the complete details');
    const field = crypto ? 'crypto_qr' : 'passbook_img';
    const pic = picture(ctx, f[field], `${crypto ? 'cryptoqr' : 'passbook'}_${user.id}`);
    if (pic === null) return refuse('The picture must be a PNG or JPEG image');
    const now = stamp();
    user.bank ??= {
      id: user.id, user_id: user.id, bank_name: '', ifsc_code: '', acc_holder_name: '', acc_no: '',
      passbook_img: '', crypto_address: '', crypto_wallet_type: '', crypto_qr: '', added_date: now, isDeleted: '0',
    };
    for (const k of required) user.bank[k] = f[k];
    if (pic) user.bank[field] = pic;
    user.bank.updated_date = now;
    return ok(crypto ? 'Token details updated successfully' : 'Bank details updated successfully');
  }, opts);

  family.post('api/user/change_password', (f, { user }) => {
    if (!f.old_password || !f.new_password) return refuse('Please fill old and new password');
    if (!ctx.accounts.checkPassword(user, f.old_password)) return refuse('Old password is incorrect');
    ctx.accounts.setPassword(user, f.new_password);
    return ok('Password changed successfully');
  }, opts);

  family.post('api/user/update_kyc', (f, { user }) => {
    if (!f.aadhar_no || !f.pan_no) return refuse('Please fill complete details');
    const aadhar = picture(ctx, f.aadhar_img, `aadhar_${user.id}`);
    const pan = picture(ctx, f.pan_img, `pan_${user.id}`);
    if (aadhar === null || pan === null) return refuse('KYC pictures must be PNG or JPEG images');
    if (!(aadhar || user.kyc?.aadhar_img) || !(pan || user.kyc?.pan_img)) return refuse('Please upload both KYC pictures');
    const now = stamp();
    user.kyc ??= blankKyc(user, now);
    Object.assign(user.kyc, {
      pan_no: f.pan_no, pan_img: pan ?? user.kyc.pan_img, aadhar_no: f.aadhar_no,
      aadhar_img: aadhar ?? user.kyc.aadhar_img, status: '0', reason: '', updated_date: now,
    });
    return ok('KYC submitted successfully');
  }, opts);

  // Review of a player's KYC: "0" pending, "1" approved, "2" rejected (with a reason).
  family.control('kyc', ({ user_id, status, reason = 'Documents could not be verified' }) => {
    const user = ctx.accounts.byId(user_id);
    if (!user) throw new Error(`no user ${user_id}`);
    if (!KYC_STATUS.includes(String(status))) throw new Error('kyc status must be "0", "1" or "2"');
    const now = stamp();
    user.kyc ??= blankKyc(user, now);
    const value = String(status);
    Object.assign(user.kyc, { status: value, reason: value === '2' ? reason : '', updated_date: now });
  });
}

module.exports = { register };
