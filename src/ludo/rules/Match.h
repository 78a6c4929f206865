#pragma once

#include "Board.h"
#include "Seats.h"

#include <QList>

namespace ludo {

// What this device must tell the room or the operator after a step.
struct Effects
{
    bool raiseFinish = false; // the own finish, to the others
    bool raisePass = false;   // the own turn ended, to the others
    int report = 0;           // the own place to report (1 or 2), 0 for none
    bool stopped = false;     // no one is left to play against
    bool tip = false;         // the own player finished while others play on
    void merge(const Effects &other);
};

// A roll of the seat whose turn it is, after the six rule.
struct Roll
{
    int value = 0;
    QList<int> legal;    // pawn numbers in seat order
    int forced = -1;     // the pawn that moves without a choice
    bool passes = false; // nothing moves (no legal pawn, or the third six)
};

struct Moved
{
    bool ok = false; // false: refused, nothing changed
    MoveResult board;
    bool again = false; // the mover rolls again
    Effects effects;    // the own or a bot's finish
};

// One match as this device plays it: the seats, whose turn it is, the six
// rule, the finish order and who has left. Rolls and moves of this device
// (the own player and the bots) come in here, and so do the checked events of
// the other devices; the answers say what to raise and what comes next.
class Match
{
public:
    Match(Mode mode, QList<Player> seats, int myIndex);

    const Board &board() const { return m_board; }
    const QList<Player> &players() const { return m_players; }
    int seatCount() const { return int(m_players.size()); }
    int current() const { return m_current; }
    int myIndex() const { return m_me; }
    bool ownTurn() const { return m_current == m_me; }
    bool botTurn() const { return m_players.at(m_current).bot; }
    bool isActive(int seat) const { return !m_finished.contains(seat) && !m_left.contains(seat); }
    bool hasLeft(int seat) const { return m_left.contains(seat); }
    bool hasFinished(int seat) const { return m_finished.contains(seat); }
    int activeCount() const;
    const QList<int> &finishOrder() const { return m_finished; }
    bool over() const { return m_over; }
    int pendingRoll() const { return m_roll; }
    int seatOfActor(int actor) const;

    // The own player's or a bot's roll, and the move that follows it.
    Roll roll(int value);
    // The bots' pick among several legal pawns: the first with the best score.
    int botChoice(const Roll &roll) const;
    Moved move(int pawn);
    // The own or a bot's turn ends: the next active seat starts.
    Effects endTurn();

    // Events of other devices, counted only from the player of the named
    // seat while it is that seat's turn; anything else is refused.
    bool acceptRoll(int actor, int seat, int value);
    Moved acceptMove(int actor, int pawn, int seat, int steps);
    bool acceptPass(int actor, int seat);
    // A pawn sent back to base by its own player.
    bool acceptToBase(int actor, int seat, int pawn);
    Effects acceptFinish(int actor);
    Effects playerLeft(int actor);

private:
    void advanceFrom(int seat);
    Effects finishSeat(int seat);
    Effects checkEnd();
    Moved apply(int pawn, bool counts);

    Board m_board;
    QList<Player> m_players;
    int m_me = 0;
    int m_current = 0;
    int m_roll = 0; // the roll still to be moved, 0 for none
    int m_sixes = 0;
    bool m_again = false;
    bool m_over = false;
    QList<int> m_finished;
    QList<int> m_left;
};

} // namespace ludo
