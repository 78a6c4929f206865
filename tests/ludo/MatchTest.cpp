/*
 * Plays whole turns through Match without a board scene or network. The own player at seat 0 acts
 * through roll, move and endTurn, while the others' turns come in through the accept calls, which
 * check actor, seat and value against the current state. The tests follow the seat to move, the
 * finishing order and the Effects that say whether the game stopped and what to raise or report.
 */
#include "Match.h"

#include <gtest/gtest.h>

using namespace ludo;

namespace {

Player human(const char *id, int actor)
{
    return {QString::fromLatin1(id), QString::fromLatin1(id), actor, 0, false};
}

// The own player (actor 1) at seat 0 against humans with actors 2, 3, …
Match table(ModeKind mode, int players)
{
    QList<Player> seats;
    // Seat i gets actor i + 1 and every id is the same, so only the actor tells the players apart.
    for (int i = 0; i < players; ++i)
        seats.append(human("p", i + 1));
    return Match(Mode::of(mode), seats, 0);
}

// Leaves the turn open, so a 6 can be followed by another play; the caller ends the turn itself.
void play(Match &match, int value, int pawn)
{
    match.roll(value);
    ASSERT_TRUE(match.move(pawn).ok) << value << " pawn " << pawn;
}

// The other player's whole turn, as its events arrive.
void theirTurn(Match &match, int actor, int value = 0, int pawn = 0)
{
    // Read before the pass, which moves the turn on. A value of 0 means a bare pass, accepted with
    // no roll before it.
    const int seat = match.current();
    if (value) {
        ASSERT_TRUE(match.acceptRoll(actor, seat, value));
        ASSERT_TRUE(match.acceptMove(actor, pawn, seat, value).ok);
    }
    ASSERT_TRUE(match.acceptPass(actor, seat));
}

} // namespace

TEST(LudoMatch, ThreeSixesEndTheTurnWithoutAMove)
{
    Match match = table(ModeKind::Classic, 2);
    const Roll first = match.roll(6);
    EXPECT_EQ(first.legal.size(), 4);
    // All four pawns can leave base, so the choice stays with the player.
    EXPECT_EQ(first.forced, -1);
    EXPECT_TRUE(match.move(0).again);
    play(match, 6, 0);
    const Roll third = match.roll(6);
    EXPECT_TRUE(third.passes);
    EXPECT_FALSE(match.move(0).ok);
    // The first 6 only brings the pawn out to position 0 and the second walks it to 6; the third
    // adds nothing.
    EXPECT_EQ(match.board().pawn({0, 0}).position, 6);
    const Effects passed = match.endTurn();
    EXPECT_TRUE(passed.raisePass);
    EXPECT_EQ(match.current(), 1);
}

TEST(LudoMatch, ForcedMovesNeedNoChoice)
{
    Match match = table(ModeKind::Master, 2);
    play(match, 6, 0);
    EXPECT_EQ(match.roll(4).forced, 0); // one legal pawn
    ASSERT_TRUE(match.move(0).ok);
    EXPECT_FALSE(match.endTurn().stopped);
    theirTurn(match, 2);
    play(match, 6, 1);
    play(match, 4, 1); // pairs up on cell 4; pawn 1 leads
    ASSERT_TRUE(match.board().pawn({0, 1}).leading);
    match.endTurn();
    theirTurn(match, 2);
    const Roll joint = match.roll(4);
    // Either pawn moves the whole joint by 4 / 2 = 2 cells, so two legal pawns still leave nothing
    // to choose.
    EXPECT_EQ(joint.legal, (QList<int>{0, 1}));
    EXPECT_EQ(joint.forced, 0);        // through the pawn that does not lead
    EXPECT_TRUE(match.roll(5).passes); // an odd roll moves no joint
}

TEST(LudoMatch, OnlyTheSeatToMoveSpeaksForItself)
{
    Match match = table(ModeKind::Classic, 3);
    EXPECT_FALSE(match.acceptRoll(2, 1, 6)); // not its turn yet
    match.roll(2);
    match.endTurn();
    // A refused call changes nothing: after these three the turn is still open for the correct
    // roll.
    EXPECT_FALSE(match.acceptRoll(3, 1, 6)); // another player names seat 1
    EXPECT_FALSE(match.acceptRoll(2, 1, 7));
    EXPECT_FALSE(match.acceptRoll(2, 0, 6));
    ASSERT_TRUE(match.acceptRoll(2, 1, 6));
    EXPECT_FALSE(match.acceptMove(2, 0, 1, 5).ok); // not the roll
    EXPECT_FALSE(match.acceptMove(3, 0, 1, 6).ok);
    EXPECT_FALSE(match.acceptMove(2, 9, 1, 6).ok);
    EXPECT_TRUE(match.acceptMove(2, 0, 1, 6).ok);
    EXPECT_FALSE(match.acceptMove(2, 1, 1, 6).ok); // one roll, one move
    EXPECT_FALSE(match.acceptPass(3, 1));
    EXPECT_FALSE(match.acceptPass(2, 2));
    // The 6 would allow another roll, yet the pass is accepted without one.
    EXPECT_TRUE(match.acceptPass(2, 1));
    EXPECT_EQ(match.current(), 2);
    EXPECT_FALSE(match.acceptPass(2, 1)); // late and repeated
    EXPECT_EQ(match.current(), 2);
}

TEST(LudoMatch, ALeaverDropsOutAndTheTurnsSkipIt)
{
    Match match = table(ModeKind::Classic, 3);
    match.roll(1);
    match.endTurn();
    theirTurn(match, 2, 6, 0);
    // Seat 1's pawn has just left base and stands on its start cell, which must be empty once its
    // player leaves.
    ASSERT_FALSE(match.board().pawnsOn(match.board().cellOf(1, 0)).isEmpty());
    EXPECT_EQ(match.current(), 2);
    const Effects left = match.playerLeft(2);
    EXPECT_FALSE(left.stopped);
    EXPECT_TRUE(match.board().pawnsOn(match.board().cellOf(1, 0)).isEmpty());
    EXPECT_TRUE(match.board().pawn({1, 0}).inBase());
    EXPECT_FALSE(match.playerLeft(2).stopped); // told twice
    theirTurn(match, 3);
    EXPECT_EQ(match.current(), 0);
    match.roll(1);
    match.endTurn();
    EXPECT_EQ(match.current(), 2); // seat 1 is skipped
    // The last opponent leaves while it is to move: the own player is first.
    const Effects alone = match.playerLeft(3);
    EXPECT_TRUE(alone.stopped);
    EXPECT_TRUE(alone.raiseFinish);
    EXPECT_EQ(alone.report, 1);
    // Leavers get no place: the order holds the remaining seat alone.
    EXPECT_EQ(match.finishOrder(), QList<int>{0});
}

TEST(LudoMatch, FinishesAreCountedOnceAndTheLastPlayerPlacesAtOnce)
{
    Match match = table(ModeKind::Quick, 2);
    match.roll(1);
    match.endTurn();
    EXPECT_TRUE(match.acceptFinish(9).stopped == false); // nobody's actor
    // Seat 1's finish leaves one player, who is placed in the same call: the order becomes 1, 0
    // and the own place is 2.
    const Effects finished = match.acceptFinish(2);
    EXPECT_TRUE(finished.stopped);
    EXPECT_TRUE(finished.raiseFinish); // second place reports too
    EXPECT_EQ(finished.report, 2);
    EXPECT_EQ(match.finishOrder(), (QList<int>{1, 0}));
    EXPECT_FALSE(match.acceptFinish(2).raiseFinish);
    EXPECT_EQ(match.finishOrder().size(), 2);
    EXPECT_FALSE(match.acceptPass(2, 1)); // the 172 after it changes nothing
}

TEST(LudoMatch, WithThreePlayersTheLastPlacesThird)
{
    Match match = table(ModeKind::Quick, 3);
    match.roll(1);
    match.endTurn();
    // Two players are still in the game, so it goes on, and the own player has no place to report
    // yet.
    const Effects first = match.acceptFinish(2);
    EXPECT_FALSE(first.stopped);
    EXPECT_EQ(first.report, 0);
    // The finisher still holds the turn and hands it on with its pass, unlike in a two-player
    // game, which has already stopped by then.
    ASSERT_TRUE(match.acceptPass(2, 1));
    EXPECT_EQ(match.current(), 2);
    const Effects second = match.acceptFinish(3);
    EXPECT_TRUE(second.stopped);
    EXPECT_EQ(second.report, 0); // third place reports nothing
    EXPECT_EQ(match.finishOrder(), (QList<int>{1, 2, 0}));
}
