// A damaged reply cannot wipe or garble the stored balance or session.
#include "Configuration.h"
#include "Json.h"
#include "ProfileRequest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Account
{
    QTemporaryDir folder;
    Settings settings;
    Store store{folder.filePath(QStringLiteral("store.json"))};
    MemorySecrets secrets;
    Configuration config{store, secrets, settings};

    Account()
    {
        config.setText("wallet", QStringLiteral("10000.00"));
        config.setText("id", QStringLiteral("7"));
        config.SetToken(QStringLiteral("session-7"));
    }
};

} // namespace

TEST(StoredAccount, OnlyAWellFormedBalanceIsStored)
{
    Account account;
    const QStringList damaged = {QString(), QStringLiteral("10000.00x"), QStringLiteral("1e+308"),
        QStringLiteral("inf"), QStringLiteral("nan"), QStringLiteral(" 12"), QStringLiteral("12,5"),
        QStringLiteral("9007199254740993"), QStringLiteral("<b>1</b>"), QStringLiteral("1."), QStringLiteral(".5"),
        QStringLiteral("x").repeated(100000)};
    for (const QString &wallet : damaged) {
        EXPECT_FALSE(account.config.SetWallet(wallet)) << qPrintable(wallet.left(20));
        EXPECT_EQ(account.config.GetWallet(), QStringLiteral("10000.00"));
    }
    for (const QString &wallet : {QStringLiteral("0"), QStringLiteral("12.5"), QStringLiteral("-1.00"),
             QStringLiteral("19.6000000000001"), QStringLiteral("999999999999999.99")}) {
        EXPECT_TRUE(account.config.SetWallet(wallet));
        EXPECT_EQ(account.config.GetWallet(), wallet);
    }
}

TEST(StoredAccount, OnlyAWellFormedSessionIsStored)
{
    Account account;
    const QList<std::pair<QString, QString>> damaged = {{QString(), QStringLiteral("t")},
        {QStringLiteral("7"), QString()}, {QStringLiteral("7 "), QStringLiteral("t")},
        {QStringLiteral("../7"), QStringLiteral("t")}, {QStringLiteral("7"), QStringLiteral("a b")},
        {QStringLiteral("7"), QStringLiteral("t\u0000")}, {QStringLiteral("7"), QStringLiteral("x").repeated(2000)}};
    for (const auto &[id, token] : damaged) {
        EXPECT_FALSE(account.config.SetSession(id, token)) << qPrintable(id) << qPrintable(token.left(20));
        EXPECT_EQ(account.config.GetId(), QStringLiteral("7"));
        EXPECT_EQ(account.config.GetToken(), QStringLiteral("session-7"));
    }
    EXPECT_TRUE(account.config.SetSession(QStringLiteral("8"), QStringLiteral("session-8")));
    EXPECT_EQ(account.config.GetId(), QStringLiteral("8"));
    EXPECT_EQ(account.config.GetToken(), QStringLiteral("session-8"));
}

TEST(StoredAccount, AProfileRefreshKeepsTheSessionItWasSentWith)
{
    struct Case
    {
        const char *reply, *id, *token, *wallet;
        bool signedIn = true;
    };
    const Case cases[] = {
        {R"({"code":200,"user_data":[{"id":"7","token":"session-","wallet":"12.50"}]})", "7", "session-7", "12.50"},
        {R"({"code":200,"user_data":[{"id":"8","token":"session-8","wallet":"5.00"}]})", "7", "session-7", "5.00"},
        {R"({"code":200,"user_data":[{"wallet":"10000.00x"}]})", "7", "session-7", "10000.00"},
        {R"({"code":200,"user_data":[{"id":"7","token":null,"wallet":null}]})", "7", "session-7", "10000.00"},
        {R"({"code":200,"user_data":[{"id":"9","token":"session-9","wallet":"1.00"}]})", "9", "session-9", "1.00",
            false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        Account account;
        if (!c.signedIn)
            account.config.SetToken(QString());
        const auto reply = json::parse<newLogInOutputs>(QByteArray(c.reply));
        ASSERT_TRUE(reply);
        EXPECT_TRUE(profile::store(account.config, *reply, profile::Session | profile::WalletOnly));
        EXPECT_EQ(account.config.GetId(), QLatin1String(c.id));
        EXPECT_EQ(account.config.GetToken(), QLatin1String(c.token));
        EXPECT_EQ(account.config.GetWallet(), QLatin1String(c.wallet));
    }
}
