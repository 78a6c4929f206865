#include "BoardFixture.h"

using namespace ludo;

namespace {

Board twoSeats(ModeKind mode)
{
    return Board(Mode::of(mode), {0, 2});
}

} // namespace

TEST(LudoBoard, RoutesShareTheRingAndKeepTheirOwnColumns)
{
    const Board board(Mode::of(ModeKind::Classic), {0, 1, 2, 3});
    EXPECT_EQ(board.cellOf(0, 0), 0);
    EXPECT_EQ(board.cellOf(1, 0), 13);
    EXPECT_EQ(board.cellOf(3, 50), (39 + 50) % 52);
    EXPECT_EQ(board.cellOf(1, 39), board.cellOf(0, 0)); // seat 1 passes seat 0's start
    EXPECT_NE(board.cellOf(0, 51), board.cellOf(1, 51));
    EXPECT_EQ(board.cellOf(0, InBase), -1);
    for (int cell : {0, 8, 13, 21, 26, 34, 39, 47, board.cellOf(2, HomePosition)})
        EXPECT_TRUE(Board::isSafe(cell)) << cell;
    for (int cell : {1, 7, 12, 51, board.cellOf(2, 51), board.cellOf(2, 55)})
        EXPECT_FALSE(Board::isSafe(cell)) << cell;
}

TEST(LudoBoard, LegalityFromBaseToHome)
{
    Board board = twoSeats(ModeKind::Classic);
    EXPECT_EQ(board.legalPawns(0, 6), (QList<int>{0, 1, 2, 3}));
    for (int roll = 1; roll <= 5; ++roll)
        EXPECT_TRUE(board.legalPawns(0, roll).isEmpty()) << roll;
    walk(board, {0, 0}, 53); // three cells before home
    for (int roll = 1; roll <= 6; ++roll)
        EXPECT_EQ(board.canMove({0, 0}, roll), roll <= 3) << roll;
    board.move({0, 0}, 3);
    EXPECT_EQ(board.seat(0).pawnsHome(), 1);
    EXPECT_TRUE(board.legalPawns(0, 1).isEmpty()); // a pawn at home stays
}

TEST(LudoBoard, TheHomeLockOpensWithTheFirstCapture)
{
    for (ModeKind mode : {ModeKind::Classic, ModeKind::Quick, ModeKind::Master}) {
        Board board = twoSeats(mode);
        walk(board, {0, 0}, 48);
        EXPECT_TRUE(board.canMove({0, 0}, 2)) << int(mode); // still on the ring
        EXPECT_EQ(board.canMove({0, 0}, 3), mode == ModeKind::Classic) << int(mode);
        walk(board, {1, 0}, 4);  // seat 1's cell 30
        walk(board, {0, 1}, 30); // lands on it
        EXPECT_TRUE(board.seat(0).canEnterHome);
        EXPECT_TRUE(board.pawn({1, 0}).inBase());
        EXPECT_TRUE(board.canMove({0, 0}, 3)) << int(mode);
    }
}

TEST(LudoBoard, JointsMoveHalfTheRollAndBlockEveryPawn)
{
    Board board = twoSeats(ModeKind::Master);
    walk(board, {0, 0}, 10);
    walk(board, {0, 1}, 10);
    ASSERT_TRUE(board.pawn({0, 1}).inJoint());
    EXPECT_TRUE(board.pawn({0, 1}).leading); // the later arrival leads
    EXPECT_EQ(board.pawn({0, 0}).partner, 1);
    walk(board, {0, 2}, 6);
    walk(board, {1, 0}, 33);                // ring cell 7, just behind the joint
    EXPECT_FALSE(board.canMove({1, 0}, 3)); // onto the joint
    EXPECT_FALSE(board.canMove({1, 0}, 4)); // over it
    EXPECT_TRUE(board.canMove({1, 0}, 2));
    EXPECT_FALSE(board.canMove({0, 2}, 4)); // the owner's pawn too
    EXPECT_FALSE(board.canMove({0, 0}, 3)); // an odd roll
    const MoveResult moved = board.move({0, 0}, 4);
    EXPECT_EQ(moved.steps, 2);
    EXPECT_EQ(board.pawn({0, 0}).position, 12);
    EXPECT_EQ(board.pawn({0, 1}).position, 12);
    EXPECT_EQ(board.pawnsOn(12), (QList<PawnRef>{{0, 1}, {0, 0}})); // the unchosen pawn walks first
}

TEST(LudoBoard, AJointCapturesAJointAndASafeCellDissolvesIt)
{
    Board board = twoSeats(ModeKind::Master);
    walk(board, {1, 0}, 38); // ring cell 12
    walk(board, {1, 1}, 38);
    walk(board, {0, 2}, 11);
    walk(board, {0, 0}, 10);
    walk(board, {0, 1}, 10);
    EXPECT_FALSE(board.canMove({0, 2}, 1)); // a single pawn cannot take a joint
    ASSERT_TRUE(board.canMove({0, 1}, 4));
    const MoveResult moved = board.move({0, 1}, 4);
    EXPECT_EQ(moved.captured.size(), 2);
    EXPECT_TRUE(board.pawn({1, 0}).inBase() && board.pawn({1, 1}).inBase());
    EXPECT_FALSE(board.pawn({1, 0}).inJoint());
    EXPECT_EQ(board.pawnsOn(12).size(), 2);

    Board safe = twoSeats(ModeKind::Master);
    walk(safe, {0, 0}, 6);
    walk(safe, {0, 1}, 6);
    const MoveResult landed = safe.move({0, 0}, 4); // to the safe cell 8
    EXPECT_TRUE(landed.jointDissolved);
    EXPECT_FALSE(safe.pawn({0, 0}).inJoint() || safe.pawn({0, 1}).inJoint());
    EXPECT_TRUE(safe.canMove({0, 0}, 1)); // single again: an odd roll moves it
}

TEST(LudoBoard, InClassicAPairIsSafeButAThirdPawnIsNot)
{
    Board board(Mode::of(ModeKind::Classic), {0, 1, 2});
    walk(board, {1, 0}, 7); // ring cell 20
    walk(board, {1, 1}, 7);
    walk(board, {2, 0}, 46);
    ASSERT_EQ(board.pawnsOn(20).size(), 3);
    walk(board, {0, 0}, 20);
    EXPECT_EQ(board.pawnsOn(20), (QList<PawnRef>{{1, 0}, {1, 1}, {0, 0}}));
    EXPECT_TRUE(board.pawn({2, 0}).inBase());
    EXPECT_FALSE(board.pawn({1, 0}).inJoint());
}

TEST(LudoBoard, APlayerWhoLeavesClearsTheCells)
{
    Board board(Mode::of(ModeKind::Master), {0, 2});
    walk(board, {1, 0}, 10); // ring cell 36
    walk(board, {1, 1}, 2);  // ring cell 28
    board.clearSeat(1);
    EXPECT_TRUE(board.pawnsOn(36).isEmpty());
    EXPECT_TRUE(board.pawnsOn(28).isEmpty());
    EXPECT_TRUE(board.pawn({1, 0}).inBase() && board.pawn({1, 1}).inBase());
    walk(board, {0, 0}, 36); // over and onto the cleared cells
    EXPECT_FALSE(board.seat(0).canEnterHome);
}

// A leaver who has not finished takes every pawn back to base: those in the
// home column and those already home too.
TEST(LudoBoard, APlayerWhoLeavesTakesEveryPawnBackToBase)
{
    Board board(Mode::of(ModeKind::Classic), {0, 1, 2});
    walk(board, {1, 0}, HomePosition);
    walk(board, {1, 1}, HomePosition - 2); // in the home column
    walk(board, {1, 2}, 20);
    ASSERT_EQ(board.seat(1).pawnsHome(), 1);
    board.clearSeat(1);
    for (int pawn = 0; pawn < PawnsPerSeat; ++pawn)
        EXPECT_TRUE(board.pawn({1, pawn}).inBase()) << pawn;
    EXPECT_EQ(board.seat(1).pawnsHome(), 0);
    EXPECT_TRUE(board.pawnsOn(board.cellOf(1, 20)).isEmpty());
}

TEST(LudoBoard, BotScoresFollowTheirOrder)
{
    Board board(Mode::of(ModeKind::Classic), {0, 2});
    walk(board, {0, 0}, 2);  // plain cell
    walk(board, {0, 1}, 13); // a start cell: safe whoever sits there
    walk(board, {0, 2}, 8);  // safe cell
    walk(board, {1, 0}, 32); // ring cell 6
    EXPECT_EQ(board.moveScore({0, 3}, 6), 300);
    EXPECT_EQ(board.moveScore({0, 3}, 5), 0);
    EXPECT_EQ(board.moveScore({0, 0}, 6), 400);  // plain to the safe cell 8
    EXPECT_EQ(board.moveScore({0, 0}, 4), 500);  // onto an opponent
    EXPECT_EQ(board.moveScore({0, 2}, 5), 700);  // onto an own pawn
    EXPECT_EQ(board.moveScore({0, 2}, 1), -100); // leaving a safe cell
    EXPECT_EQ(board.moveScore({0, 0}, 1), 0);
    walk(board, {0, 1}, 52);
    EXPECT_EQ(board.moveScore({0, 1}, 4), 1000);

    Board quick(Mode::of(ModeKind::Quick), {0, 2});
    walk(quick, {1, 0}, 30);
    walk(quick, {0, 0}, 4); // captures: the home column opens
    walk(quick, {0, 1}, 53);
    EXPECT_EQ(quick.moveScore({0, 1}, 3), 500); // every pawn on the board alike
    EXPECT_EQ(quick.moveScore({0, 2}, 6), 300);
}
