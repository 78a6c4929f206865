#include "AccountRig.h"
#include "FortuneWheelManager.h"
#include "InitMenuScript.h"
#include "LudoScenes.h"
#include "LudoSession.h"
#include "ScriptedRooms.h"

#include <gtest/gtest.h>

namespace {

struct Menu : ::testing::Test
{
    AccountRig rig;
    ScriptedRooms *rooms = new ScriptedRooms;
    ludo::LudoSession session{*rig.services, std::unique_ptr<ludo::RoomService>(rooms)};
    ludo::InitMenuScript menu{*rig.services, session, *rig.profiles};
};

} // namespace

// Every step of the entry shows the amount it stakes.
TEST_F(Menu, TheEntryLabelsSayWhatIsStaked)
{
    menu.ShowGameConfiguration(0);
    const QStringList labels = {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500"),
        QStringLiteral("1k"), QStringLiteral("2.5k"), QStringLiteral("5k"), QStringLiteral("10k"),
        QStringLiteral("50k")};
    const QList<int> amounts = {50, 100, 500, 1000, 2500, 5000, 10000, 50000};
    for (int i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(menu.bidText(), labels.at(i));
        EXPECT_EQ(session.match().payoutCoins, amounts.at(i));
        menu.IncreaseBid();
    }
    EXPECT_FALSE(menu.canRaise());
    menu.HideConfiguration();
    EXPECT_EQ(session.match().payoutCoins, 50000); // closing keeps the last staked amount
}

// A reopened statement shows its rows once; a too small balance stops
// random play before any room is asked for.
TEST_F(Menu, TheStatementIsReplacedAndRandomPlayChecksTheBalance)
{
    const QByteArray rows = R"({"message":"Success","code":200,"data":[
        {"id":"1","source_id":"111111","amount":"-10.00","current_wallet":"990.00"},
        {"id":"2","source_id":"111111","amount":"20.00","current_wallet":"1010.00"}]})";
    rig.server.replyOnly(QStringLiteral("api/Ludo/Statement"), rows);
    menu.showstatement();
    ASSERT_TRUE(rig.waitFor([&] { return menu.statementShown(); }));
    menu.showstatement();
    ASSERT_TRUE(rig.waitForPosts(QStringLiteral("api/Ludo/Statement"), 2));
    AccountRig::settle();
    EXPECT_EQ(menu.statement().size(), 2);

    rig.config->setText("wallet", QStringLiteral("99.99"));
    menu.ShowGameConfiguration(1);
    menu.IncreaseBid(); // 100
    menu.startGame();
    EXPECT_TRUE(menu.lowBalanceShown());
    EXPECT_TRUE(rooms->asked.filter(QStringLiteral("random")).isEmpty());
}

// A table tap takes the row's amount, a private room and the classic rules;
// a reply without a room code shows its message and goes no further.
TEST_F(Menu, ATableTapDecidesTheWholeRoom)
{
    rig.config->setText("wallet", QStringLiteral("5000"));
    session.match().mode = ludo::ModeKind::Master;
    rig.server.reply(QStringLiteral("api/Ludo/get_table_ludo_kelvara"),
        QByteArrayLiteral(R"({"message":"Table is full","code":406})"));
    rig.server.reply(QStringLiteral("api/Ludo/get_table_ludo_kelvara"),
        QByteArrayLiteral(R"({"message":"Success","room_code":"424242","action":"create","code":200})"));
    menu.gettablebuttonclick(QStringLiteral("500"));
    ASSERT_TRUE(rig.waitFor([&] { return rig.toasts.text() == QStringLiteral("Table is full"); }));
    EXPECT_TRUE(rooms->asked.filter(QStringLiteral("create")).isEmpty());
    menu.gettablebuttonclick(QStringLiteral("500"));
    ASSERT_TRUE(rig.waitFor([&] { return rooms->asked.contains(QStringLiteral("create")); }));
    EXPECT_EQ(rooms->created.name, QStringLiteral("424242"));
    EXPECT_EQ(rooms->created.props.value(QStringLiteral("pc")).toInt(), 500);
    EXPECT_EQ(session.match().type, ludo::GameType::Private);
    EXPECT_EQ(session.match().mode, ludo::ModeKind::Classic);
    EXPECT_TRUE(session.manager().matching());
}

// A paid turn counts the window's coins down and the reward up; the stored
// balance decides only whether a turn is allowed.
TEST_F(Menu, TheWheelMovesItsOwnCounterOnly)
{
    ludo::FortuneWheelManager &wheel = *menu.wheel();
    rig.config->setText("wallet", QStringLiteral("299.99"));
    wheel.open();
    wheel.TurnWheelButtonClick();
    EXPECT_FALSE(wheel.spinning());
    EXPECT_EQ(wheel.timerText(), QStringLiteral("00:00:10"));
    rig.clock.advance(1);
    EXPECT_EQ(wheel.timerText(), QStringLiteral("00:00:09"));

    rig.config->setText("wallet", QStringLiteral("300"));
    wheel.TurnWheelButtonClick();
    EXPECT_TRUE(wheel.spinning());
    EXPECT_EQ(wheel.coins(), 700);
    EXPECT_EQ(wheel.deltaText(), QStringLiteral("-300"));
    EXPECT_EQ(int(wheel.finalAngle()) / 360, 5);
    rig.clock.advance(4000);
    EXPECT_FALSE(wheel.spinning());
    EXPECT_GE(wheel.coins(), 750);
    EXPECT_TRUE(wheel.deltaText().startsWith(QLatin1Char('+')));
    EXPECT_EQ(rig.config->GetWallet(), QStringLiteral("300"));
    rig.clock.advance(6000);
    EXPECT_TRUE(wheel.freeAvailable());
    EXPECT_EQ(wheel.timerText(), QStringLiteral("Ready!"));
}

// Each new waiting period asks for one reminder, replacing the last; the
// notifications switch turned off cancels it and keeps new ones away.
TEST_F(Menu, TheWheelRemindsOfTheNextFreeTurnUnlessNotificationsAreOff)
{
    const QString reminder = QStringLiteral("schedule:1|10000|LudoKelvara|Get your FREE fortune spin!");
    ludo::FortuneWheelManager &wheel = *menu.wheel();
    wheel.open();
    EXPECT_EQ(rig.device.calls.filter(QStringLiteral("schedule:")), QStringList{reminder});
    EXPECT_EQ(rig.device.calls.last(), reminder);
    EXPECT_EQ(rig.device.calls.at(rig.device.calls.size() - 2), QStringLiteral("cancel:1"));

    rig.device.calls.clear();
    menu.windows()->setSwitch(QStringLiteral("EnableNotifications"), false);
    EXPECT_EQ(rig.device.calls, QStringList{QStringLiteral("cancel:1")});
    rig.clock.advance(10000);
    wheel.TurnWheelButtonClick(); // the free turn sets the next free time
    EXPECT_TRUE(rig.device.calls.filter(QStringLiteral("schedule:")).isEmpty());

    menu.windows()->setSwitch(QStringLiteral("EnableNotifications"), true);
    rig.device.calls.clear();
    wheel.close();
    wheel.open();
    EXPECT_EQ(rig.device.calls.filter(QStringLiteral("schedule:")), QStringList{reminder});
}

// Whatever ends at the sign-in screen ends the room connection and the
// menu's flag, so the next player signs in afresh.
TEST(LudoSignOut, TheSignInScreenEndsTheConnection)
{
    AccountRig rig;
    QObject owner;
    registerLudo(rig.registry, *rig.services, *rig.profiles, owner);
    auto *session = owner.findChild<ludo::LudoSession *>();
    ASSERT_NE(session, nullptr);
    session->manager().Login();
    rig.profiles->ludoloaded = true;
    rig.scenes.open(QStringLiteral("Login_Register"));
    ASSERT_TRUE(rig.waitFor([&] { return !rig.profiles->ludoloaded; }));
    EXPECT_FALSE(session->manager().signedIn());
}
