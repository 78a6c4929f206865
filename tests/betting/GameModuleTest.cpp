/*
 * Fetches the active round with the cardroom debug categories switched on and checks each captured
 * log line for the password and token that the scripted reply contains. The handler keep()
 * collects the lines in a shared list and passes them on to the handler it replaced.
 */
#include "GameModule.h"
#include "CardFixture.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

QStringList logged;
QtMessageHandler before = nullptr;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logged.append(message);
    if (before)
        before(type, context, message);
}

} // namespace

// The active round's reply may hold passwords and tokens: nothing of it reaches the log.
TEST(DragonTigerModule, TheActiveRoundReplyIsNeverLogged)
{
    CardFixture<Quillmoor::GameModule> f;
    f.op.reply(QStringLiteral("api/DragonTiger/get_active_game"),
        QByteArrayLiteral(R"({"code":200,"message":"ok","password":"s3cr3tpw","token":"tok-998",)"
                          R"("bot_user":[{"name":"Bot","coin":"10","avatar":""}],"last_winning":[{"winning":"1"}]})"));
    logged.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("cardroom.*.debug=true"));
    before = qInstallMessageHandler(keep);
    bool fetched = false;
    QObject::connect(f.game.get(), &Quillmoor::GameModule::fetched, [&] { fetched = true; });
    f.game->PostGetActive();
    const bool done = CardFixture<Quillmoor::GameModule>::waitFor([&] { return fetched; });
    // Put back before the assertion, because a failing ASSERT returns at once and would leave the
    // handler installed for later tests.
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QStringLiteral("cardroom.*.debug=false"));
    ASSERT_TRUE(done);
    // Proves that the reply was parsed, so the log checks below cover a fetch that really took
    // place.
    EXPECT_EQ(f.game->getActiveGame().bot_user.size(), 1);
    for (const QString &line : std::as_const(logged)) {
        EXPECT_FALSE(line.contains(QLatin1String("s3cr3tpw"))) << qPrintable(line);
        EXPECT_FALSE(line.contains(QLatin1String("tok-998"))) << qPrintable(line);
    }
}
