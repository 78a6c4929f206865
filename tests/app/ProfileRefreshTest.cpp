#include "AccountRig.h"
#include "ProfilePanel.h"

#include <gtest/gtest.h>

namespace {

const QString Profile = QStringLiteral("api/User/profile");

} // namespace

// Opening the panel refreshes fully: it stores what the forms' refresh keeps,
// the balances show as received and the header's balance shortened.
TEST(ProfileRefresh, FullRefreshStoresAndFills)
{
    AccountRig rig;
    rig.config->setText("referral_link", QStringLiteral("old"));
    rig.server.reply(Profile, AccountRig::profileReply(QStringLiteral("12345"), "0"));
    QStringList coins;
    QObject::connect(
        rig.profiles.get(), &ProfileManager::usercoinsChanged, [&](const QString &text) { coins << text; });
    ProfilePanel panel(*rig.services, *rig.profiles);
    panel.setPage(QStringLiteral("kyc"));
    ASSERT_TRUE(AccountRig::waitFor([&] { return panel.page() == QLatin1String("profile"); }));
    EXPECT_EQ(ScriptedOperator::names(rig.server.posts(Profile).first()), QStringLiteral("fcm,app_version,id,token"));
    // The refresh answers for the session it was sent with and keeps it.
    EXPECT_EQ(rig.config->GetToken(), QStringLiteral("session-7"));
    EXPECT_EQ(rig.config->text("MyEmail"), QStringLiteral("asha@example.com"));
    EXPECT_EQ(rig.config->getmobile(), QStringLiteral("9876543210"));
    EXPECT_EQ(rig.config->text("referral_link"), QStringLiteral("https://example.test/?r=7"));
    EXPECT_EQ(panel.total(), QStringLiteral("12345"));
    EXPECT_EQ(panel.unutilized(), QStringLiteral("8000.00"));
    EXPECT_EQ(panel.header()->userCoins(), QStringLiteral("12.3k"));
    EXPECT_EQ(coins, QStringList{QStringLiteral("12.3k")});
    EXPECT_EQ(panel.profile()->property("email").toString(), QStringLiteral("asha@example.com"));

    // The quiet refresh keeps no referral link and hands the balance on unshortened.
    rig.config->setText("referral_link", QStringLiteral("old"));
    rig.profiles->setdetails(panel);
    ASSERT_TRUE(AccountRig::waitFor([&] { return coins.size() == 2; }));
    EXPECT_EQ(coins.last(), QStringLiteral("12345"));
    EXPECT_EQ(rig.config->text("referral_link"), QStringLiteral("old"));
}

// A 200 without a user record and a 411 store nothing; the 411 signs out
// without erasing the store.
TEST(ProfileRefresh, FailuresStoreNothing)
{
    AccountRig rig;
    rig.config->setText("wallet", QStringLiteral("50"));
    rig.server.reply(Profile, AccountRig::profileReply(QStringLiteral("99"), nullptr, 200, false));
    rig.server.reply(Profile, AccountRig::profileReply(QStringLiteral("99"), nullptr, 411));
    ProfilePanel panel(*rig.services, *rig.profiles);
    EXPECT_TRUE(panel.runner()->busy());
    panel.setPage(QStringLiteral("bank"));
    ASSERT_TRUE(rig.waitForPosts(Profile, 1));
    AccountRig::settle();
    EXPECT_FALSE(panel.runner()->busy());
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("50"));
    EXPECT_EQ(rig.config->GetToken(), QStringLiteral("session-7"));
    EXPECT_TRUE(rig.profiles->LogInOutput().user_data.isEmpty());
    EXPECT_EQ(panel.page(), QStringLiteral("bank"));
    EXPECT_TRUE(rig.scenes.current().isEmpty());

    panel.setallprofiledetails();
    ASSERT_TRUE(AccountRig::waitFor([&] { return rig.scenes.current() == QLatin1String("Login_Register"); }));
    EXPECT_EQ(rig.config->GetId(), QStringLiteral("7"));
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("50"));
}

// The review state of the KYC record: pending and approved lock the form.
TEST(ProfileRefresh, KycState)
{
    struct Case
    {
        const char *status;
        const char *text;
        const char *kind;
        bool locked;
    };
    const Case cases[] = {
        {"0", "Pending", "pending", true},
        {"1", "Approved", "approved", true},
        {"2", "Rejected: Blurred picture", "rejected", false},
        {"9", "Rejected: Blurred picture", "rejected", false},
    };
    for (const Case &c : cases) {
        AccountRig rig;
        rig.server.reply(Profile, AccountRig::profileReply(QStringLiteral("10"), c.status));
        ProfilePanel panel(*rig.services, *rig.profiles);
        ASSERT_TRUE(AccountRig::waitFor([&] { return !panel.kyc()->status().isEmpty(); })) << c.status;
        EXPECT_EQ(panel.kyc()->status(), QLatin1String(c.text));
        EXPECT_EQ(panel.kyc()->statusKind(), QLatin1String(c.kind));
        EXPECT_EQ(panel.kyc()->locked(), c.locked);
        EXPECT_EQ(panel.kyc()->property("panNumber").toString(), QStringLiteral("ABCDE1234F"));
    }
    // Without a record nothing is set and nothing is locked.
    AccountRig rig;
    rig.server.reply(Profile, AccountRig::profileReply(QStringLiteral("10")));
    ProfilePanel panel(*rig.services, *rig.profiles);
    ASSERT_TRUE(AccountRig::waitFor([&] { return panel.total() == QLatin1String("10"); }));
    EXPECT_TRUE(panel.kyc()->status().isEmpty());
    EXPECT_FALSE(panel.kyc()->locked());
}
