#include "PokerGameSocketManager.h"
#include "UiDriver.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

PokerGameSocketManager *table(UiDriver &app)
{
    return qobject_cast<PokerGameSocketManager *>(app.client().scenes().manager());
}

} // namespace

// Pick a room, then call, check and raise by the slider on every turn
// through the five middle cards to the winner and the next countdown.
TEST(PokerJourney, PlayAHandThroughFiveMiddleCardsToTheWinner)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(
        sitAtTable(app, server, QStringLiteral("Poker"), QStringLiteral("Join room Goa"), QStringLiteral("GamePlay")));
    PokerGameSocketManager *t = table(app);
    ASSERT_TRUE(t);
    ASSERT_TRUE(app.waitFor([&] { return t->gamedata().game_status == 1 && !t->mycards().isEmpty(); }, 30000));
    EXPECT_EQ(t->seats().at(0).toMap().value(QStringLiteral("userId")).toString(), app.client().config().GetId());
    EXPECT_FALSE(t->typetext().isEmpty());

    bool raised = false, called = false, checked = false;
    // The board as the statuses bring it, the newest card first: the flop's
    // three rows, then the turn's and the river's row 0.
    QStringList board;
    ASSERT_TRUE(app.waitFor(
        [&] {
            const auto &middle = t->gamedata().middle_card;
            if (middle.size() == 3 && board.isEmpty())
                for (const PokerMiddleCard &card : middle)
                    board.append(card.card.toLower());
            if (middle.size() == board.size() + 1 && board.size() >= 3)
                board.append(middle.first().card.toLower());
            if (t->panel() == PokerGameSocketManager::CheckPanel && app.find(QStringLiteral("CHECK"))) {
                checked = app.tap(QStringLiteral("CHECK")) || checked;
            } else if (t->panel() == PokerGameSocketManager::CallPanel && !raised) {
                QQuickItem *slider = app.find(QStringLiteral("Raise amount"));
                if (slider && app.tapAt(slider->mapToScene(QPointF(slider->width() * 0.75, slider->height() / 2))))
                    raised = app.tap(QStringLiteral("RAISE"));
            } else if (t->panel() == PokerGameSocketManager::CallPanel && app.find(t->calltext())) {
                called = app.tap(t->calltext()) || called;
            }
            return t->gamedata().game_status == 2;
        },
        120000));
    EXPECT_TRUE(raised);
    EXPECT_TRUE(called || checked);
    EXPECT_EQ(t->gamedata().middle_card.size(), 5);
    ASSERT_TRUE(app.waitFor([&] {
        for (const QVariant &seat : t->seats())
            if (seat.toMap().value(QStringLiteral("winner")).toBool())
                return true;
        return false;
    }));
    EXPECT_EQ(board.size(), 5);
    EXPECT_EQ(t->middlecards(), board);
    ASSERT_TRUE(app.waitFor([&] { return t->countdown() > 0; }, 20000));
    ASSERT_TRUE(app.waitFor([&] { return t->gamedata().game_status == 1; }, 20000));

    EXPECT_EQ(server.control(QStringLiteral("sockets"))[QStringLiteral("/poker")].toInt(), 1);
    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    // The table's connection goes with its screen.
    const auto links = [&] { return server.control(QStringLiteral("sockets"))[QStringLiteral("/poker")].toInt(); };
    EXPECT_TRUE(app.waitFor([&] { return links() == 0; }, 5000)) << links();
}

// The home's table list lists teen patti tables and poker rooms in its own
// panels; a join there opens the table as the games' own lobbies do.
TEST(PokerJourney, TheTableListsPanelsJoinTeenPattiAndPoker)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    app.client().scenes().open(QStringLiteral("Join_Table"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("Join_Table")));
    ASSERT_TRUE(app.tap(QStringLiteral("Teen Patti")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join table 3")));
    ASSERT_TRUE(app.tap(QStringLiteral("Poker")));
    ASSERT_TRUE(app.waitForControl(QStringLiteral("Join room Delhi")));
    EXPECT_FALSE(app.find(QStringLiteral("Join table 3")));
    ASSERT_TRUE(app.tap(QStringLiteral("Join room Delhi")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("GamePlay")));
    EXPECT_EQ(app.client().choices().pokerdata.Blind1_Value, QStringLiteral("100"));
}

// A seat the server refuses: its message shows, and 3 s later the player is home.
TEST(PokerJourney, ARefusedSeatLandsHomeThreeSecondsLater)
{
    DevServer server;
    UiDriver app(server);
    ASSERT_TRUE(app.signIn(server));
    app.clearHome();
    app.client().choices().pokerdata.Blind1_Value = QStringLiteral("99999999");
    app.client().scenes().open(QStringLiteral("GamePlay"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("GamePlay")));
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().toasts.text().contains(QStringLiteral("balance")); }));
    QElapsedTimer refused;
    refused.start();
    EXPECT_EQ(app.client().scenes().current(), QStringLiteral("GamePlay"));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
    EXPECT_GE(refused.elapsed(), 2000);
}
