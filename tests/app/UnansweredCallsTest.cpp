#include "AccountRig.h"
#include "LoadingHome.h"
#include "LogFilter.h"

#include <QLoggingCategory>

#include <memory>

#include <gtest/gtest.h>

// An operator that leaves a call unanswered, or answers it with far too much.
namespace {

QStringList *apiLines = nullptr;
QLoggingCategory::CategoryFilter otherFilter = nullptr;

// The test runner turns our debug lines off; this one is wanted.
void withApiDebug(QLoggingCategory *category)
{
    if (otherFilter)
        otherFilter(category);
    if (QLatin1String(category->categoryName()) == QLatin1String("cardroom.api"))
        category->setEnabled(QtDebugMsg, true);
}

void keepApiLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (apiLines && QLatin1String(context.category) == QLatin1String("cardroom.api"))
        *apiLines << message;
}

struct Caller : QObject
{
    bool done = false;
    bool delivered = false;
    Routine post(OperatorApi &api, QString path, CallOptions options = {})
    {
        const auto reply = co_await api.post<messageprint>(path, api.signedIn(), options);
        delivered = reply.delivered;
        done = true;
    }
};

} // namespace

// The stored player's profile refresh is never answered: "Signing you in…"
// ends as on any failed refresh, on the sign-in scene.
TEST(UnansweredCalls, SigningInEndsAtTheTimeOut)
{
    AccountRig rig(300);
    rig.server.hold(QStringLiteral("api/User/profile"));
    LoadingHome loading(*rig.services, *rig.profiles);
    loading.enter();
    rig.clock.advance(loading.duration());
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/User/profile"), 1));
    EXPECT_TRUE(loading.waiting());
    EXPECT_TRUE(AccountRig::waitFor([&] { return rig.scenes.current() == QLatin1String("Login_Register"); }));
}

// The debug log shows the start of a huge reply, not the whole of it.
TEST(UnansweredCalls, AHugeReplyIsLoggedInPart)
{
    AccountRig rig;
    const QByteArray huge = "{\"code\":200,\"message\":\"" + QByteArray(1024 * 1024, 'x') + "\"}";
    rig.server.reply(QStringLiteral("api/User/wallet"), huge);
    QStringList lines;
    apiLines = &lines;
    otherFilter = QLoggingCategory::installFilter(withApiDebug);
    const QtMessageHandler previous = qInstallMessageHandler(keepApiLines);
    Caller caller;
    caller.post(*rig.api, QStringLiteral("api/User/wallet"));
    const bool done = AccountRig::waitFor([&] { return caller.done; });
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(otherFilter);
    apiLines = nullptr;
    ASSERT_TRUE(done);
    const QStringList wallet = lines.filter(QStringLiteral("RES_Value + api/User/wallet "));
    ASSERT_EQ(wallet.size(), 1);
    EXPECT_TRUE(wallet.first().startsWith(QStringLiteral("RES_Value + api/User/wallet {\"code\":200")));
    EXPECT_LT(wallet.first().size(), logfilter::MaxLogged + 100);
    EXPECT_TRUE(wallet.first().endsWith(QStringLiteral("(%1 bytes)").arg(huge.size())));
}

// A call sent once is not sent again while it is on its way, however it ends:
// answered, or dropped with the screen that made it. Then it goes again.
TEST(UnansweredCalls, ACallSentOnceGoesAgainOnlyOnceItHasEnded)
{
    AccountRig rig;
    const QString withdraw = QStringLiteral("api/Redeem/Withdraw");
    rig.server.reply(withdraw, QByteArrayLiteral("{\"code\":200,\"message\":\"ok\"}"));
    rig.server.hold(withdraw);
    auto first = std::make_unique<Caller>();
    first->post(*rig.api, withdraw, sentOnce());
    Caller second, other;
    second.post(*rig.api, withdraw, sentOnce());
    EXPECT_TRUE(second.done && !second.delivered);
    other.post(*rig.api, QStringLiteral("api/Plan/addcash"), sentOnce());
    ASSERT_TRUE(rig.waitForPosts(withdraw, 1));
    EXPECT_TRUE(rig.waitForPosts(QStringLiteral("api/Plan/addcash"), 1));
    first.reset(); // the panel closed with its call on the way

    Caller again, third;
    again.post(*rig.api, withdraw, sentOnce());
    ASSERT_TRUE(rig.waitForPosts(withdraw, 2));
    third.post(*rig.api, withdraw, sentOnce());
    EXPECT_TRUE(third.done && !third.delivered);
    rig.server.release(withdraw);
    ASSERT_TRUE(AccountRig::waitFor([&] { return again.done; }));
    EXPECT_TRUE(again.delivered);
    Caller after;
    after.post(*rig.api, withdraw, sentOnce());
    EXPECT_TRUE(AccountRig::waitFor([&] { return after.done; }));
    EXPECT_TRUE(after.delivered);
    EXPECT_EQ(rig.server.posts(withdraw).size(), 3);
}
