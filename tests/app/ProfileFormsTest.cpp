#include "AccountRig.h"
#include "ProfilePanel.h"

#include <gtest/gtest.h>

namespace {

const QString Profile = QStringLiteral("api/User/profile");

// A panel opened over a player whose profile answers with wallet 12345.
struct Opened : AccountRig
{
    std::unique_ptr<ProfilePanel> panel;
    explicit Opened(const char *kyc = nullptr)
    {
        server.reply(Profile, profileReply(QStringLiteral("12345"), kyc));
        panel = std::make_unique<ProfilePanel>(*services, *profiles);
        waitFor([&] { return !panel->total().isEmpty() && panel->profile()->upi() == QLatin1String("asha@upi"); });
    }
};

} // namespace

// The profile form refuses in order, and each refusal closes the form 3 s later.
TEST(ProfileForm, ChecksInOrderAndClosesLater)
{
    struct Case
    {
        const char *name, *email, *toast;
    };
    const Case cases[] = {
        {"", "", "Please Enter Name"},
        {"Asha", "", "Please Enter Email"},
        {"Asha", "asha", "Please Enter Valid Email"},
        {"Asha", "asha@example", "Please Enter Valid Email"},
    };
    Opened rig;
    for (const Case &c : cases) {
        rig.panel->setPage(QStringLiteral("edit"));
        rig.panel->profile()->setProperty("name", QString::fromLatin1(c.name));
        rig.panel->profile()->setProperty("email", QString::fromLatin1(c.email));
        rig.panel->profile()->updateprofiledetails();
        EXPECT_EQ(rig.toasts.text(), QLatin1String(c.toast));
        rig.clock.advance(2999);
        EXPECT_EQ(rig.panel->page(), QStringLiteral("edit")) << c.toast;
        rig.clock.advance(1);
        EXPECT_EQ(rig.panel->page(), QStringLiteral("profile")) << c.toast;
    }
    AccountRig::settle();
    EXPECT_TRUE(rig.server.posts(QStringLiteral("api/user/update_profile")).isEmpty());
}

TEST(ProfileForm, AcceptsAnyAddressWithADomainAndTld)
{
    for (const char *good : {"asha@example.com", "a.b+c@mail.co.in", "x@y.io"})
        EXPECT_TRUE(ProfileForm::validEmail(QLatin1String(good))) << good;
    for (const char *bad : {"asha@example", "@example.com", "a@@b.com", "a b@c.com", "a@b.", "a@.com"})
        EXPECT_FALSE(ProfileForm::validEmail(QLatin1String(bad))) << bad;
}

// A sent profile: the e-mail is kept at once, the fields go in order, the
// overlay covers the post, and a 200 brings the full refresh.
TEST(ProfileForm, PostsInOrderThenRefreshesFully)
{
    Opened rig;
    ProfileForm &form = *rig.panel->profile();
    form.setProperty("name", QStringLiteral("Asha K"));
    form.setProperty("email", QStringLiteral("asha.k@example.com"));
    rig.server.reply(QStringLiteral("api/user/update_profile"), QByteArrayLiteral("{\"code\":200,\"message\":\"ok\"}"));
    form.updateprofiledetails();
    EXPECT_EQ(rig.config->text("MyEmail"), QStringLiteral("asha.k@example.com"));
    EXPECT_TRUE(rig.panel->runner()->busy());
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/user/update_profile"), 1));
    const auto sent = rig.server.posts(QStringLiteral("api/user/update_profile")).first();
    EXPECT_EQ(ScriptedOperator::names(sent), QStringLiteral("user_id,token,email,name,mobile,profile_pic"));
    EXPECT_EQ(ScriptedOperator::value(sent, QStringLiteral("mobile")), QStringLiteral("9876543210"));
    EXPECT_TRUE(rig.waitForPosts(Profile, 2));
    EXPECT_TRUE(AccountRig::waitFor([&] { return !rig.panel->runner()->busy(); }));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Profile Updated Successfully"));
}

// The overlay goes when the post fails in transport; a refusal shows its message.
TEST(FormRunner, TransportFailureHidesOverlayAndRefusalShowsMessage)
{
    Opened rig;
    KycForm &kyc = *rig.panel->kyc();
    kyc.setProperty("panNumber", QStringLiteral("ABCDE1234F"));
    kyc.setProperty("aadharNumber", QStringLiteral("123412341234"));
    kyc.base64forimgpan = kyc.base64forimgadhar = QStringLiteral("iVBORw0KGgo=");
    rig.server.cut(QStringLiteral("api/user/update_kyc"));
    rig.server.reply(QStringLiteral("api/user/update_kyc"),
        QByteArrayLiteral("{\"code\":406,\"message\":\"KYC pictures must be PNG or JPEG images\"}"));
    rig.toasts.hide();
    kyc.OnUpdate_kyc();
    EXPECT_TRUE(rig.panel->runner()->busy());
    ASSERT_TRUE(AccountRig::waitFor([&] { return !rig.panel->runner()->busy(); }));
    EXPECT_FALSE(rig.toasts.shown());
    kyc.OnUpdate_kyc();
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.toasts.shown(); }));
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("KYC pictures must be PNG or JPEG images"));
    EXPECT_FALSE(rig.panel->runner()->busy());
    EXPECT_EQ(ScriptedOperator::names(rig.server.posts(QStringLiteral("api/user/update_kyc")).first()),
        QStringLiteral("user_id,token,aadhar_no,aadhar_img,pan_img,pan_no"));
}

// Refusals before sending: KYC needs both pictures, the bank form four inputs,
// the crypto form two, the password form the old password first.
TEST(AccountForms, RefuseBeforeSending)
{
    Opened rig;
    KycForm &kyc = *rig.panel->kyc();
    kyc.setProperty("panNumber", QStringLiteral("ABCDE1234F"));
    kyc.setProperty("aadharNumber", QStringLiteral("123412341234"));
    kyc.base64forimgpan = QStringLiteral("iVBORw0KGgo=");
    kyc.OnUpdate_kyc();
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please fill complete details"));
    BankForm &bank = *rig.panel->bank();
    bank.setProperty("bankName", QStringLiteral("State Bank"));
    bank.setProperty("holderName", QStringLiteral("Asha"));
    bank.OnUpdate_bank_details();
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please fill the complete details"));
    PasswordForm &password = *rig.panel->password();
    password.setProperty("newPassword", QStringLiteral("new"));
    password.OnUpdate_Password();
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please fill old password details"));
    password.setProperty("oldPassword", QStringLiteral("old"));
    password.setProperty("newPassword", QString());
    password.OnUpdate_Password();
    EXPECT_EQ(rig.toasts.text(), QStringLiteral("Please fill new password details"));
    AccountRig::settle();
    EXPECT_TRUE(rig.server.posts(QStringLiteral("api/user/update_kyc")).isEmpty());
    EXPECT_TRUE(rig.server.posts(QStringLiteral("api/user/update_bank_details")).isEmpty());
    EXPECT_TRUE(rig.server.posts(QStringLiteral("api/user/change_password")).isEmpty());

    // The crypto form needs only its two inputs and goes without a QR picture.
    rig.server.reply(
        QStringLiteral("api/user/update_bank_details"), QByteArrayLiteral("{\"code\":200,\"message\":\"ok\"}"));
    bank.OnUpdate_Token_Details();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/user/update_bank_details"), 1));
    const auto sent = rig.server.posts(QStringLiteral("api/user/update_bank_details")).first();
    EXPECT_EQ(
        ScriptedOperator::names(sent), QStringLiteral("crypto_address,crypto_wallet_type,user_id,token,crypto_qr"));
    EXPECT_EQ(ScriptedOperator::value(sent, QStringLiteral("crypto_address")), QStringLiteral("State Bank"));
    ASSERT_TRUE(
        AccountRig::waitFor([&] { return rig.toasts.text() == QLatin1String("Token Details Update Successfully"); }));
}

TEST(AccountForms, BankAndPasswordFieldOrder)
{
    Opened rig;
    BankForm &bank = *rig.panel->bank();
    for (const char *name : {"bankName", "holderName", "accountNumber", "ifsc"})
        bank.setProperty(name, QStringLiteral("x"));
    bank.OnUpdate_bank_details();
    PasswordForm &password = *rig.panel->password();
    password.setProperty("oldPassword", QStringLiteral("old"));
    password.setProperty("newPassword", QStringLiteral("new"));
    password.OnUpdate_Password();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/user/change_password"), 1));
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/user/update_bank_details"), 1));
    EXPECT_EQ(ScriptedOperator::names(rig.server.posts(QStringLiteral("api/user/update_bank_details")).first()),
        QStringLiteral("ifsc_code,acc_holder_name,bank_name,acc_no,user_id,token,passbook_img"));
    EXPECT_EQ(ScriptedOperator::names(rig.server.posts(QStringLiteral("api/user/change_password")).first()),
        QStringLiteral("old_password,new_password,user_id,token"));
}
