#pragma once

#include "OperatorApi.h"
#include "Records.h"
#include "Scenes.h"

// The profile request that the start-up, sign-in, home and every game use to
// refresh the player's record and balance. What each caller keeps differs.
namespace profile {

enum Keep : unsigned {
    Session = 1,      // id, token, wallet, profile_pic, name, share_text, referral_code, document pictures
    ReferralLink = 2, // setting.referral_link
    Dollar = 4,       // setting.dollar under "getdollar"
    Email = 8,        // "MyEmail"
    Mobile = 16,      // "mobile", read by the agent withdrawal
    WalletOnly = 32,  // the games: only the balance, as received
};

ApiCall<newLogInOutputs> request(OperatorApi &api, const QString &appVersion);

// The user record of a 200 reply, or null: a 200 without one is a failure.
const UserDatum *userOf(const newLogInOutputs &reply);

// Writes what the caller keeps and saves the store. Nothing is written unless
// the reply is a 200 with a user record; returns whether it was.
bool store(Configuration &config, const newLogInOutputs &reply, unsigned keep);

enum class Result { Stored, Expired, Failed };
enum class OnExpired { Stay, SignIn };

// A refresh's reply as the caller's rules take it: a 411 either stays where
// it is or opens "Login_Register" (the store is left as it is); a 200 with a
// user record stores what the caller keeps; anything else is a failure.
Result settle(
    Navigator &scenes, Configuration &config, const Reply<newLogInOutputs> &reply, unsigned keep, OnExpired onExpired);

} // namespace profile
