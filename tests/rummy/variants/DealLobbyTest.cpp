// The deal lobby: both choices are needed, the table opens a moment after the second.
#include "../TableFixture.h"
#include "DealRoundManager.h"

#include <gtest/gtest.h>

TEST(DealLobby, BothChoicesOpenTheTableAMomentAfterTheSecond)
{
    TableFixture f;
    Services &s = f.client->services();
    DRummy_Data &data = f.client->choices().deal;
    DealRoundManager lobby(s, data);

    lobby.DealSelectnoofplayersButton(QStringLiteral("6"));
    EXPECT_TRUE(s.toasts.text().isEmpty());
    // With only the player count chosen, the missing rounds are reported 200 ms later, not at the
    // press itself, and no scene is opened.
    f.clock.advance(200);
    EXPECT_EQ(s.toasts.text(), QStringLiteral("Please Select Rounds"));
    QCoreApplication::processEvents();
    EXPECT_NE(s.scenes.current(), QStringLiteral("DealRummy"));

    lobby.DealSelectButton(QStringLiteral("50"));
    EXPECT_EQ(lobby.boot(), QStringLiteral("50"));
    // Replaces the earlier 6 and completes the pair. The 200 ms run from here: nothing may open at
    // 199, and the one further millisecond below starts the change.
    lobby.DealSelectnoofplayersButton(QStringLiteral("2"));
    f.clock.advance(199);
    EXPECT_NE(s.scenes.current(), QStringLiteral("DealRummy"));
    QCoreApplication::processEvents();
    EXPECT_NE(s.scenes.current(), QStringLiteral("DealRummy"));
    f.clock.advance(1);
    // The scene changes through the event loop, so it is waited for. The processEvents call at 199
    // ms likewise makes sure that no change was already queued.
    EXPECT_TRUE(f.waitFor([&] { return s.scenes.current() == QLatin1String("DealRummy"); }));
    EXPECT_EQ(data.boot_value, QStringLiteral("50"));
    EXPECT_EQ(data.no_of_players, QStringLiteral("2"));
}
