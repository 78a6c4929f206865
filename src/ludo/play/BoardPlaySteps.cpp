#include "BoardPlay.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlay)

// The timed steps of a turn. Each checks on waking that its turn still runs.

namespace ludo {

Routine BoardPlay::ownClock(BoardPlay &self, int generation, int round)
{
    co_await self.m_clock.sleep(self.m_timing.turn);
    if (generation != self.m_generation || round != self.m_clockRound)
        co_return;
    if (self.m_phase != Phase::OwnRoll && self.m_phase != Phase::OwnChoice)
        co_return;
    self.apply(self.m_match.endTurn()); // the time ran out: no move
    self.beginTurn();
}

Routine BoardPlay::ownRoll(BoardPlay &self, int value, int generation)
{
    const int me = self.m_match.myIndex();
    self.m_value = value;
    const Roll roll = self.m_match.roll(value);
    self.m_room.raise(wire::Rolled, wire::Content::numbers({value, me}));
    emit self.rolling(me, value);
    co_await self.m_clock.sleep(self.m_timing.roll);
    if (generation != self.m_generation)
        co_return;
    emit self.rolled(me, value);
    emit self.clockRestarted(me);
    if (roll.passes) {
        passLater(self, generation);
    } else if (roll.forced >= 0) {
        ownMove(self, roll.forced, generation);
    } else {
        self.m_phase = Phase::OwnChoice;
        self.setHighlight(roll.legal);
        self.restartOwnClock();
    }
}

Routine BoardPlay::ownMove(BoardPlay &self, int pawn, int generation)
{
    const int me = self.m_match.myIndex();
    self.m_phase = Phase::Busy;
    ++self.m_clockRound;
    self.setHighlight({});
    emit self.clockPaused(me);
    self.m_room.raise(wire::Moved, wire::Content::numbers({pawn, me, self.m_value}));
    const Moved moved = self.m_match.move(pawn);
    emit self.pawnMoved(me, pawn, moved.board);
    co_await self.m_clock.sleep(self.walkTime(moved.board));
    if (generation == self.m_generation)
        self.afterMove(me, moved);
    else if (self.m_phase != Phase::Halted)
        self.apply(moved.effects); // a leave moved the turn on during the walk: the own finish is still told
}

Routine BoardPlay::passLater(BoardPlay &self, int generation)
{
    self.m_phase = Phase::Busy;
    emit self.clockPaused(self.m_match.current());
    co_await self.m_clock.sleep(self.m_timing.pass);
    if (generation != self.m_generation)
        co_return;
    self.apply(self.m_match.endTurn());
    self.beginTurn();
}

Routine BoardPlay::botTurn(BoardPlay &self, int generation)
{
    const int seat = self.m_match.current();
    co_await self.m_clock.sleep(qint64(self.m_bots.rollDelay() * 1000));
    if (generation != self.m_generation)
        co_return;
    const int value = self.m_bots.rollValue();
    const Roll roll = self.m_match.roll(value);
    emit self.clockPaused(seat);
    emit self.rolling(seat, value);
    co_await self.m_clock.sleep(self.m_timing.roll);
    if (generation != self.m_generation)
        co_return;
    emit self.rolled(seat, value);
    emit self.clockRestarted(seat);
    if (roll.passes) {
        passLater(self, generation);
        co_return;
    }
    int pawn = roll.forced;
    if (pawn < 0) {
        pawn = self.m_match.botChoice(roll);
        co_await self.m_clock.sleep(qint64(self.m_bots.choiceDelay() * 1000));
        if (generation != self.m_generation)
            co_return;
    }
    const Moved moved = self.m_match.move(pawn);
    emit self.clockPaused(seat);
    emit self.pawnMoved(seat, pawn, moved.board);
    co_await self.m_clock.sleep(self.walkTime(moved.board));
    if (generation == self.m_generation)
        self.afterMove(seat, moved);
}

Routine BoardPlay::remoteStep(BoardPlay &self, qint64 wait, int generation, std::function<void()> then)
{
    co_await self.m_clock.sleep(wait);
    if (generation != self.m_generation)
        co_return;
    self.m_phase = Phase::Remote;
    then();
    self.drain();
}

void BoardPlay::drain()
{
    while (!m_inbox.isEmpty() && (m_ownTurn || m_phase == Phase::Remote)) {
        const Incoming event = m_inbox.takeFirst();
        if (m_ownTurn)
            judgeNow(event);
        else
            replay(event);
    }
    // Between the moves of a human's turn a leave need not wait: the mover's
    // device counts it at the same point of the turn.
    if (m_phase == Phase::OwnRoll || m_phase == Phase::OwnChoice || (m_phase == Phase::Busy && !m_match.botTurn()))
        leaveFirst();
}

void BoardPlay::replay(const Incoming &event)
{
    const int before = m_match.current();
    const int sender = event.actor;
    switch (event.code) {
    case 0: leave(sender); break;
    case wire::Rolled: {
        const auto fields = wire::numbers(event.content, 2);
        if (!fields || !m_match.acceptRoll(sender, fields->at(1), fields->at(0)))
            break;
        const int seat = fields->at(1);
        const int value = fields->at(0);
        m_phase = Phase::Busy;
        emit clockPaused(seat);
        emit rolling(seat, value);
        remoteStep(*this, m_timing.roll, m_generation, [this, seat, value] {
            emit rolled(seat, value);
            emit clockRestarted(seat);
        });
        return;
    }
    case wire::Moved: {
        const auto fields = wire::numbers(event.content, 3);
        const Moved moved = fields ? m_match.acceptMove(sender, fields->at(0), fields->at(1), fields->at(2)) : Moved{};
        if (!moved.ok)
            break;
        const int seat = fields->at(1);
        m_phase = Phase::Busy;
        emit clockPaused(seat);
        emit pawnMoved(seat, fields->at(0), moved.board);
        remoteStep(*this, walkTime(moved.board), m_generation, [this, seat] { emit clockRestarted(seat); });
        return;
    }
    case wire::ToBase: {
        const auto fields = wire::numbers(event.content, 2);
        if (!fields || !m_match.acceptToBase(sender, fields->at(0), fields->at(1)))
            break;
        emit pawnMoved(fields->at(0), fields->at(1), MoveResult{});
        return;
    }
    case wire::TurnEnded: {
        const auto seat = wire::integer(event.content);
        if (seat && m_match.acceptPass(sender, *seat)) {
            beginTurn();
            return;
        }
        break;
    }
    case wire::Finished: apply(m_match.acceptFinish(sender)); break;
    default: break;
    }
    if (m_match.over() || m_match.current() != before)
        beginTurn();
    else if (event.code != 0 && event.code != wire::Finished)
        qCInfo(lcPlay) << "board event" << event.code << "from actor" << sender << "dropped";
}

// In the own turn nothing else plays here, so the board as it stands is the
// event's place in the relay's order: the event counts now or never. No
// other seat may roll, move or pass then (at the own finish the rules have
// already moved on, but the room hears of it only once its walk is done);
// a leave, a pawn sent to base or a finish count as in any turn.
void BoardPlay::judgeNow(const Incoming &event)
{
    if (event.code == wire::Rolled || event.code == wire::Moved || event.code == wire::TurnEnded) {
        qCDebug(lcPlay) << "board event" << event.code << "from actor" << event.actor
                        << "dropped: the own player is to move";
        return;
    }
    replay(event);
}

} // namespace ludo
