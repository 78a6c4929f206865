#include "ProfileRequest.h"

namespace profile {

ApiCall<newLogInOutputs> request(OperatorApi &api, const QString &appVersion)
{
    Configuration &config = api.config();
    Form form;
    form.add(QStringLiteral("fcm"), config.getFCMToken())
        .add(QStringLiteral("app_version"), appVersion)
        .add(QStringLiteral("id"), config.GetId())
        .add(QStringLiteral("token"), config.GetToken());
    CallOptions options;
    options.logReply = false; // the reply carries the session token
    return api.post<newLogInOutputs>(QStringLiteral("api/User/profile"), form, options);
}

const UserDatum *userOf(const newLogInOutputs &reply)
{
    return reply.code == 200 && !reply.user_data.isEmpty() ? &reply.user_data.first() : nullptr;
}

bool store(Configuration &config, const newLogInOutputs &reply, unsigned keep)
{
    const UserDatum *user = userOf(reply);
    if (!user)
        return false;
    if (keep & WalletOnly) {
        for (const UserDatum &each : reply.user_data)
            config.SetWallet(each.wallet);
    }
    if (keep & Session) {
        // The refresh was signed with the stored session and answers for it:
        // a damaged or cut-off copy in the reply must not replace it.
        if (config.GetId().isEmpty() || config.GetToken().isEmpty())
            config.SetSession(user->id, user->token);
        config.SetWallet(user->wallet);
        config.setText("profile_pic", user->profile_pic);
        config.setText("name", user->name);
        config.setText("share_text", reply.setting.share_text);
        config.setText("referral_code", user->referral_code);
        if (!reply.user_bank_details.isEmpty())
            config.setText("passbook_pic", reply.user_bank_details.first().passbook_img);
        if (!reply.user_kyc.isEmpty()) {
            config.setText("adhar_pic", reply.user_kyc.first().aadhar_img);
            config.setText("pan_pic", reply.user_kyc.first().pan_img);
        }
    }
    if (keep & ReferralLink)
        config.setText("referral_link", reply.setting.referral_link);
    if (keep & Dollar)
        config.setText("getdollar", reply.setting.dollar);
    if (keep & Email)
        config.setText("MyEmail", user->email);
    if (keep & Mobile)
        config.setText("mobile", user->mobile);
    config.save();
    return true;
}

Result settle(
    Navigator &scenes, Configuration &config, const Reply<newLogInOutputs> &reply, unsigned keep, OnExpired onExpired)
{
    if (!reply)
        return Result::Failed;
    if (reply->code == 411) {
        if (onExpired == OnExpired::SignIn)
            scenes.open(QStringLiteral("Login_Register"));
        return Result::Expired;
    }
    return store(config, *reply, keep) ? Result::Stored : Result::Failed;
}

} // namespace profile
