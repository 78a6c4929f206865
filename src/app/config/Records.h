#pragma once

#include "Json.h"

#include <QList>
#include <QString>

#include <boost/describe.hpp>

// Replies of the account calls that many screens read.

struct messageprint
{
    QString message;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(messageprint, (), (message, code))

struct Wallet
{
    QString message;
    QString wallet;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (message, wallet, code))

struct AppBanner
{
    QString id, banner, createdDate, updatedDate, isDeleted;
};
BOOST_DESCRIBE_STRUCT(AppBanner, (), (id, banner, createdDate, updatedDate, isDeleted))

struct UserDatum
{
    QString id, name, email, mobile, upi, profile_pic, referral_code, wallet, unutilized_wallet, winning_wallet,
        bonus_wallet, token;
};
BOOST_DESCRIBE_STRUCT(UserDatum, (),
    (id, name, email, mobile, upi, profile_pic, referral_code, wallet, unutilized_wallet, winning_wallet, bonus_wallet,
        token))

struct UserKyc
{
    QString id, user_id, pan_no, pan_img, aadhar_no, aadhar_img, status, reason;
};
BOOST_DESCRIBE_STRUCT(UserKyc, (), (id, user_id, pan_no, pan_img, aadhar_no, aadhar_img, status, reason))

struct UserBankDetail
{
    QString id, user_id, bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img;
};
BOOST_DESCRIBE_STRUCT(UserBankDetail, (), (id, user_id, bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img))

struct ProfileSettings
{
    QString min_redeem, referral_amount, contact_us, terms, privacy_policy, help_support, app_version, share_text,
        dollar, referral_link, referral_id, refund_policy, about_us;
};
BOOST_DESCRIBE_STRUCT(ProfileSettings, (),
    (min_redeem, referral_amount, contact_us, terms, privacy_policy, help_support, app_version, share_text, dollar,
        referral_link, referral_id, refund_policy, about_us))
// The legal pages are pages, which the settings panel shows whole.
JSON_TEXT_BOUND(ProfileSettings, textbound::Page, &ProfileSettings::contact_us, &ProfileSettings::terms,
    &ProfileSettings::privacy_policy, &ProfileSettings::refund_policy, &ProfileSettings::about_us)

// The reply of the profile refresh and of login.
struct newLogInOutputs
{
    QString message;
    int code = 0;
    QList<UserDatum> user_data;
    QList<UserKyc> user_kyc;
    QList<UserBankDetail> user_bank_details;
    ProfileSettings setting;
    QList<QString> avatar;
    QString notification_image;
    QList<AppBanner> app_banner;
};
BOOST_DESCRIBE_STRUCT(newLogInOutputs, (),
    (message, code, user_data, user_kyc, user_bank_details, setting, avatar, notification_image, app_banner))

// The reply of the start-up settings call.
struct UserSettingOutPuts
{
    QString message;
    QString notification_image;
    QList<AppBanner> app_banner;
    QList<QString> avatar;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(UserSettingOutPuts, (), (message, notification_image, app_banner, avatar, code))
