#pragma once

#include "Mode.h"

#include <QList>
#include <QString>

#include <array>

namespace ludo {

// A ring of 52 cells, the seats' starts 13 apart clockwise. Every route has
// 57 positions: 0 to 50 on the ring from the seat's start, 51 to 55 its home
// column and 56 home. A pawn in base stands at -1.
inline constexpr int RingCells = 52;
inline constexpr int RouteLength = 57;
inline constexpr int HomePosition = RouteLength - 1;
inline constexpr int InBase = -1;
inline constexpr int PawnsPerSeat = 4;
inline constexpr int Quadrants = 4;

struct PawnRef
{
    int seat = -1;
    int pawn = -1;
    bool operator==(const PawnRef &) const = default;
};

struct Pawn
{
    int position = InBase;
    int partner = -1; // the other pawn of a joint, by number within the seat
    bool leading = false;
    bool inJoint() const { return partner >= 0; }
    bool inBase() const { return position == InBase; }
};

struct SeatPawns
{
    int quadrant = 0;
    std::array<Pawn, PawnsPerSeat> pawns{};
    bool canEnterHome = false; // set by the seat's first capture
    int pawnsHome() const;
};

// What one move did, for the sounds, bubbles and the rest of the turn.
struct MoveResult
{
    int steps = 0;           // cells each moving pawn walked
    bool entered = false;    // from base to the start cell
    QList<PawnRef> captured; // sent back to base, in the order they went
    int reachedHome = 0;     // pawns that arrived home with this move
    bool jointFormed = false;
    bool jointDissolved = false;
};

// The pawns and the cells of one match. Every device holds the same board and
// applies the same moves, so nothing here may depend on who looks at it.
class Board
{
public:
    Board(Mode mode, const QList<int> &quadrants);

    const Mode &mode() const { return m_mode; }
    int seatCount() const { return int(m_seats.size()); }
    const SeatPawns &seat(int seat) const { return m_seats.at(seat); }
    const Pawn &pawn(PawnRef ref) const { return m_seats.at(ref.seat).pawns.at(size_t(ref.pawn)); }

    // The board cell of a route position, -1 in base. Home columns and home
    // are cells of their own, one set per quadrant.
    int cellOf(int seat, int position) const;
    static bool isSafe(int cell);
    const QList<PawnRef> &pawnsOn(int cell) const { return m_cells.at(cell); }

    bool canMove(PawnRef ref, int roll) const;
    QList<int> legalPawns(int seat, int roll) const;
    // Moves a pawn (a joint through either of its pawns) that canMove allows;
    // a refused move changes nothing and walks no step.
    MoveResult move(PawnRef ref, int roll);
    void sendToBase(PawnRef ref, QList<PawnRef> *sent = nullptr);
    // A player who left before finishing: every pawn goes back to base,
    // those already home too.
    void clearSeat(int seat);
    // How much a bot likes the move.
    int moveScore(PawnRef ref, int roll) const;

    // One line per seat, for comparing boards.
    QString describe() const;

private:
    int stepsFor(PawnRef ref, int roll) const;
    void take(PawnRef ref);
    void put(PawnRef ref);
    void arrive(PawnRef ref, MoveResult &result, bool jointMove);

    Mode m_mode;
    QList<SeatPawns> m_seats;
    QList<QList<PawnRef>> m_cells;
};

} // namespace ludo
