/*
 * Runs the turns of one match on top of the board. A roll allows at most one move, and endTurn
 * follows once no further roll is due. A finish can end both the turn and the match, so
 * finishSeat, endTurn and checkEnd call one another and gather their results in one Effects; the
 * checks on m_finished and m_over stop that recursion.
 */
#include "Match.h"

#include <utility>

namespace ludo {

void Effects::merge(const Effects &other)
{
    raiseFinish = raiseFinish || other.raiseFinish;
    raisePass = raisePass || other.raisePass;
    // The first place reported stays; a later merge cannot replace it.
    report = report ? report : other.report;
    stopped = stopped || other.stopped;
    tip = tip || other.tip;
}

// The board reads the seat count before seats is moved from, which relies on m_board being
// declared ahead of m_players.
Match::Match(Mode mode, QList<Player> seats, int myIndex)
    : m_board(mode, seatQuadrants(int(seats.size()))),
      m_players(std::move(seats)),
      m_me(myIndex >= 0 && myIndex < m_players.size() ? myIndex : 0)
{ }

int Match::activeCount() const
{
    int count = 0;
    for (int seat = 0; seat < seatCount(); ++seat)
        count += isActive(seat) ? 1 : 0;
    return count;
}

int Match::seatOfActor(int actor) const
{
    for (int seat = 0; seat < seatCount(); ++seat)
        if (!m_players.at(seat).bot && m_players.at(seat).actor == actor)
            return seat;
    return -1;
}

Roll Match::roll(int value)
{
    Roll result;
    result.value = value;
    m_roll = value;
    if (value == 6) {
        m_again = true;
        if (++m_sixes == 3) {
            // With m_roll at 0, apply refuses a move after the third six; advanceFrom resets the
            // count.
            m_again = false;
            m_roll = 0;
            result.passes = true;
            return result;
        }
    } else {
        m_sixes = 0;
        m_again = false;
    }
    result.legal = m_board.legalPawns(m_current, value);
    if (result.legal.size() == 1) {
        result.forced = result.legal.first();
    } else if (result.legal.size() == 2) {
        // Two legal pawns of one joint leave no real choice, so the one not leading moves: with 1
        // and 3 paired and 3 leading, pawn 1 is forced.
        const Pawn &last = m_board.pawn({m_current, result.legal.last()});
        if (last.inJoint() && last.partner == result.legal.first())
            result.forced = last.leading ? last.partner : result.legal.last();
    }
    result.passes = result.legal.isEmpty();
    if (result.passes)
        m_roll = 0;
    return result;
}

int Match::botChoice(const Roll &roll) const
{
    int best = -1;
    int bestScore = 0;
    for (int pawn : roll.legal) {
        const int score = m_board.moveScore({m_current, pawn}, roll.value);
        // The test best < 0 admits a first pawn with a negative score; scores 3, 5, 5 pick the
        // second pawn.
        if (best < 0 || score > bestScore) {
            best = pawn;
            bestScore = score;
        }
    }
    return best;
}

Moved Match::move(int pawn)
{
    return apply(pawn, true);
}

// With counts false, a pawn reaching home neither finishes the seat nor grants a roll; another
// device's finish comes through acceptFinish.
Moved Match::apply(int pawn, bool counts)
{
    Moved moved;
    const PawnRef ref{m_current, pawn};
    if (m_roll == 0 || !m_board.canMove(ref, m_roll))
        return moved;
    moved.ok = true;
    moved.board = m_board.move(ref, m_roll);
    m_roll = 0;
    if (!moved.board.captured.isEmpty())
        m_again = true;
    if (moved.board.reachedHome > 0 && counts) {
        if (m_board.seat(m_current).pawnsHome() >= m_board.mode().pawnsToFinish) {
            m_again = false;
            moved.effects = finishSeat(m_current);
            return moved;
        }
        m_again = true;
    }
    moved.again = m_again;
    return moved;
}

Effects Match::endTurn()
{
    Effects effects;
    if (activeCount() < 2 || m_over)
        return effects;
    if (botTurn()) {
        advanceFrom(m_current);
        return effects;
    }
    effects.raisePass = true;
    advanceFrom(m_me);
    return effects;
}

void Match::advanceFrom(int seat)
{
    // The last step returns to seat itself, so the turn stays there when no other seat is active.
    for (int step = 1; step <= seatCount(); ++step) {
        m_current = (seat + step) % seatCount();
        if (isActive(m_current))
            break;
    }
    m_roll = 0;
    m_sixes = 0;
    m_again = false;
}

Effects Match::finishSeat(int seat)
{
    Effects effects;
    if (m_finished.contains(seat) || m_left.contains(seat))
        return effects;
    // Appended before endTurn, so that the turn skips this seat and place includes it: a third
    // finisher gets place 3 and reports 0.
    m_finished.append(seat);
    const int place = int(m_finished.size());
    if (seat == m_me) {
        effects.raiseFinish = true;
        effects.merge(endTurn());
        effects.report = place <= 2 ? place : 0;
    } else if (botTurn() && seat == m_current) {
        endTurn();
    }
    effects.merge(checkEnd());
    return effects;
}

Effects Match::checkEnd()
{
    Effects effects;
    const int active = activeCount();
    const bool iFinished = m_finished.contains(m_me);
    if (active == 0 || (active == 1 && !iFinished)) {
        // Set before finishSeat, so that its endTurn raises no pass. The nested checkEnd then
        // finds the own seat finished and goes no deeper.
        m_over = true;
        effects.stopped = true;
        effects.merge(finishSeat(m_me));
    } else if (active == 1) {
        for (int seat = 0; seat < seatCount(); ++seat) {
            if (isActive(seat) && m_players.at(seat).bot) {
                m_finished.append(seat);
                m_over = true;
                effects.stopped = true;
            }
        }
    } else if (iFinished) {
        effects.tip = true;
    }
    return effects;
}

} // namespace ludo
