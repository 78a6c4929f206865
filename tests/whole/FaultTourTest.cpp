// Every scene, opened while the server damages its replies and events (fields
// missing, wrong types, empty and huge lists, cut-off text, hostile file names
// and markup): nothing crashes, no view warns (the test main fails on any Qt
// warning outside the app's own log), the stored balance stays a number and
// the sign-in survives. Afterwards the log holds no secret, the balance shown
// is the server's, and no call was posted twice. CARDROOM_FAULT_SEEDS replays
// other seeds ("3,4,5").
#include "LogFilter.h"
#include "MoneyText.h"
#include "Tour.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>

#include <gtest/gtest.h>

namespace {

void arm(DevServer &server, int seed, int replies, int events)
{
    server.control(QStringLiteral("mutate"),
        QJsonObject{
            {QStringLiteral("seed"), seed}, {QStringLiteral("replies"), replies}, {QStringLiteral("events"), events}});
}

// Every line the app logs, debug included, as the log filter lets it out.
QMutex logLock;
QStringList logLines;
QtMessageHandler passOn = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker locker(&logLock);
        logLines << message;
    }
    if (type != QtDebugMsg && type != QtInfoMsg && passOn)
        passOn(type, context, message);
}

QLoggingCategory::CategoryFilter ruleFilter = nullptr;

void everyAppLine(QLoggingCategory *category)
{
    if (ruleFilter)
        ruleFilter(category);
    if (QByteArray(category->categoryName()).startsWith("cardroom.")) {
        category->setEnabled(QtDebugMsg, true);
        category->setEnabled(QtInfoMsg, true);
    }
}

void captureLog()
{
    passOn = qInstallMessageHandler(record);
    logfilter::install();
    ruleFilter = QLoggingCategory::installFilter(everyAppLine);
}

} // namespace

TEST(FaultTour, DamagedRepliesAndEventsLeaveEveryScenePlayableAndTheStoreWhole)
{
    captureLog();
    for (const int seed : tourSeeds()) {
        SCOPED_TRACE(seed);
        DevServer server;
        UiDriver app(server);
        ASSERT_TRUE(app.signIn(server));
        app.clearHome();
        const QString id = app.client().config().GetId();
        const QString token = app.client().config().GetToken();
        arm(server, seed, 400, 2000);
        for (const QString &name : tourScenes(app)) {
            SCOPED_TRACE(qPrintable(name));
            app.client().scenes().open(name);
            app.settle(1200);
            ASSERT_TRUE(money::IsAmount(app.client().config().GetWallet()))
                << qPrintable(app.client().config().GetWallet().left(40)) << " in " << qPrintable(app.scene())
                << " signed in as " << qPrintable(app.client().config().GetId());
            ASSERT_EQ(app.client().config().GetId(), id);
        }
        arm(server, seed, 0, 0);
        app.client().scenes().open(QStringLiteral("DODAvudEduz"));
        EXPECT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
        EXPECT_EQ(app.client().config().GetToken(), token);

        // The home's refresh brings the server's balance, and shows it.
        const QString ledger = server.control(QStringLiteral("ledger?user_id=") + id)
                                   .toObject()
                                   .value(QStringLiteral("wallet"))
                                   .toString();
        EXPECT_TRUE(app.waitFor([&] { return app.client().config().GetWallet() == ledger; }))
            << qPrintable(app.client().config().GetWallet()) << " against " << qPrintable(ledger);
        EXPECT_TRUE(app.waitForControl(QStringLiteral("Balance ") + money::FormatNumber(ledger)));

        const QJsonArray doubles = server.control(QStringLiteral("doubles?ms=150")).toArray();
        for (const QJsonValue &again : doubles)
            ADD_FAILURE() << "posted twice: " << qPrintable(again.toObject().value(QStringLiteral("path")).toString());

        const QMutexLocker locker(&logLock);
        EXPECT_GT(logLines.size(), 100);
        for (const QString &line : std::as_const(logLines)) {
            for (const QString &secret : {token, server.token(), server.password()})
                ASSERT_FALSE(line.contains(secret)) << qPrintable(line.left(200));
        }
        logLines.clear();
    }
}
