// A relay that floods a board with other devices' events while the own turn
// waits for its roll: what the board holds, read from the resident set.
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
    } cases[] = {{"long texts", 2000, 32 * 1024}, {"many events", 2000 * 1000, 3}};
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
        ASSERT_TRUE(play.canRoll());
        const double before = residentMiB();
        for (int i = 0; i < c.events; ++i)
            emit room.eventReceived(wire::Rolled, wire::Content::of(QString(c.text, u'6')), 2);
        const double grown = residentMiB() - before;
        ::testing::Test::RecordProperty("resident_growth_mib", QString::number(grown, 'f', 1).toStdString());
        std::printf("%s: resident growth %.1f MiB\n", c.label, grown);
        EXPECT_LT(grown, 48);
        EXPECT_TRUE(play.canRoll());
    }
    QLoggingCategory::setFilterRules({});
}
