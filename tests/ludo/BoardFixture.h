#pragma once

#include "Board.h"

#include <gtest/gtest.h>

// Brings a pawn from base to a route position with legal moves (a 6 to
// enter, then sixes and a rest), so that a test sets up only real boards.
inline void walk(ludo::Board &board, ludo::PawnRef ref, int position)
{
    if (board.pawn(ref).inBase()) {
        ASSERT_TRUE(board.canMove(ref, 6));
        board.move(ref, 6);
    }
    while (board.pawn(ref).position < position) {
        const int roll = std::min(6, position - board.pawn(ref).position);
        ASSERT_TRUE(board.canMove(ref, roll)) << "to " << board.pawn(ref).position + roll;
        board.move(ref, roll);
    }
}

// The ring cell (or column cell) a seat's route position stands on.
inline int ring(const ludo::Board &board, int seat, int position)
{
    return board.cellOf(seat, position);
}
