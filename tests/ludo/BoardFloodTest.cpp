// A relay that floods a board with other devices' events while the own turn
// waits for its roll, or while the other's dice rolls and they must wait:
// what the board holds, read from the resident set.
#include "BoardPlay.h"
#include "FakeRooms.h"
#include "Resident.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cstdio>

using namespace ludo;

TEST(MemoryBounds, BoardEventsFloodedWhileTheOwnTurnWaits)
{
    QLoggingCategory::setFilterRules(QStringLiteral("cardroom.ludo.play.warning=false"));
    const struct
    {
        const char *label;
        int events;
        qsizetype text; // characters of each event's text
        bool theirRoll;
    } cases[] = {{"long texts", 2000, 32 * 1024, false}, {"many events", 2000 * 1000, 3, false},
        {"many events while their dice rolls", 2000 * 1000, 3, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ManualClock clock;
        fake::Hub hub(clock, 1, 0);
        fake::Room room(hub, 1);
        Random random(1);
        const QList<Player> seats =
            seatOrder({{QStringLiteral("p1"), {}, 1, 0, false}, {QStringLiteral("p2"), {}, 2, 0, false}});
        const int mine = seats.at(0).actor == 1 ? 0 : 1;
        BoardPlay play(Match(Mode::of(ModeKind::Classic), seats, mine), BotScript({1}, {2.0}), room, clock, random,
            seats.at(mine).id, BoardPlay::Timing{});
        play.start();
        if (c.theirRoll) {
            if (mine == 0)
                clock.advance(20000); // the own turn passes unplayed
            emit room.eventReceived(wire::Rolled, wire::Content::numbers({4, 1 - mine}), 2);
            ASSERT_EQ(play.match().pendingRoll(), 4);
        } else {
            ASSERT_TRUE(play.canRoll());
        }
        const double before = residentMiB();
        for (int i = 0; i < c.events; ++i)
            emit room.eventReceived(wire::Rolled, wire::Content::of(QString(c.text, u'6')), 2);
        const double grown = residentMiB() - before;
        ::testing::Test::RecordProperty("resident_growth_mib", QString::number(grown, 'f', 1).toStdString());
        std::printf("%s: resident growth %.1f MiB\n", c.label, grown);
        EXPECT_LT(grown, 48);
        EXPECT_EQ(play.canRoll(), !c.theirRoll);
    }
    QLoggingCategory::setFilterRules({});
}
