/*
 * Plays 120 seeded matches, ten tables with twelve seeds each, and compares the devices that
 * stayed to the end. A random ready device steps each time, so the devices fall out of pace with
 * one another as the match goes on. The totals at the end make sure that captures and departures
 * really happened.
 */
#include "SimulatedRoom.h"

// Whole matches: all devices must end with the same board and the same
// finish order.

using namespace ludo;
using namespace ludo::sim;

TEST(LudoWholeGame, DevicesReplayingTheSameEventsAgree)
{
    const Table tables[] = {
        {ModeKind::Quick, 1, 1},
        {ModeKind::Classic, 2, 0},
        {ModeKind::Master, 2, 0},
        {ModeKind::Quick, 3, 0},
        {ModeKind::Classic, 3, 1},
        {ModeKind::Master, 2, 2},
        {ModeKind::Classic, 4, 0},
        {ModeKind::Quick, 2, 2},
        {ModeKind::Master, 4, 0},
        {ModeKind::Master, 3, 0},
    };
    int captures = 0;
    int leaves = 0;
    int stalled = 0;
    for (const Table &table : tables) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "mode " << int(table.mode) << ", " << table.humans << " players and "
                                            << table.bots << " bots, seed " << seed);
            Room room = seat(table, seed);
            for (int steps = 0; steps < 400000; ++steps) {
                // From here on own turns stop, while bots and waiting events still run until no
                // device has anything left to do.
                room.stalled = steps > 100000;
                QList<int> ready;
                for (int i = 0; i < room.devices.size(); ++i)
                    if (room.next(i) != Room::Next::Wait)
                        ready.append(i);
                if (ready.isEmpty())
                    break;
                // A slow device falls behind: events wait in its inbox.
                room.step(ready.at(int(room.chance() % ready.size())));
                // A failed ASSERT inside a step leaves only that helper, so the test has to stop
                // itself.
                if (testing::Test::HasFatalFailure())
                    return;
            }
            const Device *first = nullptr;
            for (const Device &device : room.devices) {
                if (device.gone)
                    continue;
                EXPECT_TRUE(device.match.over() || room.stalled);
                // A device whose match is over takes no more events, so its inbox may still hold
                // some.
                EXPECT_TRUE(device.inbox.isEmpty() || device.match.over());
                if (!first) {
                    first = &device;
                    continue;
                }
                EXPECT_EQ(device.match.board().describe(), first->match.board().describe());
                EXPECT_EQ(device.match.finishOrder(), first->match.finishOrder());
            }
            ASSERT_TRUE(first);
            // Devices in a stalled match were compared above too, but its finish order is
            // incomplete, so it stays out of the totals.
            if (room.stalled) {
                ++stalled;
                continue;
            }
            // Every seat is accounted for: with four seats and one departure, three must be in the
            // finish order.
            EXPECT_EQ(first->match.finishOrder().size() + room.leaves, table.humans + table.bots);
            captures += room.captures;
            leaves += room.leaves;
        }
    }
    EXPECT_GT(captures, 100); // the matches were real ones
    EXPECT_GT(leaves, 3);
    EXPECT_LT(stalled, 12);
}
