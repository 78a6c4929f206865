#include "BoardPlay.h"

#include <QLoggingCategory>

#include <algorithm>

#include <utility>

Q_LOGGING_CATEGORY(lcPlay, "cardroom.ludo.play")

namespace ludo {

BoardPlay::BoardPlay(Match match, BotScript bots, RoomService &room, Clock &clock, Random &random, QString nickname,
    Timing timing, QObject *parent)
    : QObject(parent),
      m_match(std::move(match)),
      m_bots(std::move(bots)),
      m_room(room),
      m_clock(clock),
      m_random(random),
      m_nickname(std::move(nickname)),
      m_timing(timing)
{
    connect(&room, &RoomService::eventReceived, this, &BoardPlay::take);
    connect(&room, &RoomService::playerLeft, this, [this](const RoomPlayer &player) { takeLeft(player.actor); });
}

void BoardPlay::take(int code, const wire::Content &content, int sender)
{
    const bool finish = code == wire::Finished;
    if (!finish && code != wire::Rolled && code != wire::Moved && code != wire::ToBase && code != wire::TurnEnded)
        return;
    if (m_inbox.size() >= MaxWaiting || (!finish && content.text.size() > MaxMoveText)) {
        qCWarning(lcPlay) << "board event" << code << "from actor" << sender << "dropped: too many waiting or too long";
        return;
    }
    // A finish's text, the finisher's name, is not read.
    m_inbox.append({code, finish ? wire::Content::none() : content, sender});
    drain();
}

void BoardPlay::takeLeft(int actor)
{
    m_inbox.append({0, {}, actor});
    drain();
    if (m_phase == Phase::Halted)
        return;
    // Still held with nothing but leaves before it: only the bots' turns (or
    // the start) keep it back, and the others may see the seat empty now.
    const bool held = std::any_of(
        m_inbox.begin(), m_inbox.end(), [actor](const Incoming &e) { return e.code == 0 && e.actor == actor; });
    const bool behindLeaves =
        std::all_of(m_inbox.begin(), m_inbox.end(), [](const Incoming &e) { return e.code == 0; });
    const int seat = m_match.seatOfActor(actor);
    if (held && behindLeaves && seat >= 0 && seat != m_match.myIndex() && m_match.isActive(seat))
        emit seatLeaving(seat);
}

void BoardPlay::start(const Effects &early)
{
    if (m_phase != Phase::Waiting)
        return;
    apply(early);
    beginTurn();
}

void BoardPlay::halt()
{
    m_phase = Phase::Halted;
    m_ownTurn = false;
    ++m_generation;
    setHighlight({});
}

void BoardPlay::beginTurn()
{
    if (m_phase == Phase::Halted)
        return;
    ++m_generation;
    setHighlight({});
    m_ownTurn = false;
    if (m_match.over()) {
        m_phase = Phase::Busy;
        if (!std::exchange(m_stopped, true))
            emit matchStopped();
        return;
    }
    if (!m_match.botTurn() && leaveFirst())
        return;
    const int seat = m_match.current();
    // The phase first: the view reads whether the own dice may be tapped
    // when it hears of the turn.
    const bool bot = m_match.botTurn() && m_match.isActive(seat);
    const bool own = !bot && m_match.ownTurn() && m_match.isActive(seat);
    m_phase = bot ? Phase::Busy : own ? Phase::OwnRoll : Phase::Remote;
    m_ownTurn = own;
    emit turnStarted(seat);
    emit clockRestarted(seat);
    if (bot) {
        botTurn(*this, m_generation);
        return;
    }
    if (own)
        enableOwnDice();
    drain();
}

// The leaves at the head of the queue, in a human's turn. Those that came
// during bot turns wait for the next human turn: every device plays its bots
// on its own, so that point is the same on all. True when the turn moved on.
bool BoardPlay::leaveFirst()
{
    while (!m_inbox.isEmpty() && m_inbox.first().code == 0) {
        const int before = m_match.current();
        leave(m_inbox.takeFirst().actor);
        if (m_match.over() || m_match.current() != before) {
            beginTurn();
            return true;
        }
    }
    return false;
}

// A player who left: the seat is marked, its pawns go back to base, the turn
// moves on if it was theirs, and the last one playing takes the next place.
void BoardPlay::leave(int actor)
{
    const int seat = m_match.seatOfActor(actor);
    if (seat < 0 || seat == m_match.myIndex() || m_match.hasLeft(seat))
        return; // the own player goes only by leaving the board here
    apply(m_match.playerLeft(actor));
    emit seatLeft(seat);
}

void BoardPlay::restartOwnClock()
{
    ownClock(*this, m_generation, ++m_clockRound);
}

void BoardPlay::rollOwn()
{
    if (m_phase != Phase::OwnRoll)
        return;
    m_phase = Phase::Busy;
    ++m_clockRound;
    emit clockPaused(m_match.myIndex());
    ownRoll(*this, m_random.below(1, 7), m_generation);
}

void BoardPlay::choose(int pawn)
{
    if (m_phase != Phase::OwnChoice || !m_highlighted.contains(pawn))
        return;
    ownMove(*this, pawn, m_generation);
}

void BoardPlay::setHighlight(const QList<int> &pawns)
{
    if (m_highlighted == pawns)
        return;
    m_highlighted = pawns;
    emit highlightChanged();
}

qint64 BoardPlay::walkTime(const MoveResult &result) const
{
    return result.entered ? m_timing.enter : result.steps * m_timing.step;
}

void BoardPlay::apply(const Effects &effects)
{
    if (effects.raiseFinish)
        m_room.raise(wire::Finished, wire::Content::of(m_nickname));
    if (effects.raisePass)
        m_room.raise(wire::TurnEnded, wire::Content::integer(m_match.myIndex()));
    const QList<int> &order = m_match.finishOrder();
    while (m_announced < order.size()) {
        const int seat = order.at(m_announced++);
        emit seatFinished(seat, int(m_announced));
    }
    if (effects.report)
        emit reportPlace(effects.report);
    if (effects.tip)
        emit tipShown();
}

// After the own or a bot's move: another roll, the next seat, or the end.
void BoardPlay::afterMove(int seat, const Moved &moved)
{
    apply(moved.effects);
    if (m_match.over() || m_match.hasFinished(seat) || m_match.current() != seat) {
        beginTurn();
    } else if (!moved.again) {
        passLater(*this, m_generation);
    } else if (m_match.botTurn()) {
        botTurn(*this, m_generation);
    } else {
        m_phase = Phase::OwnRoll;
        emit clockRestarted(seat);
        enableOwnDice();
    }
}

void BoardPlay::enableOwnDice()
{
    emit ownDiceEnabled();
    restartOwnClock();
}

} // namespace ludo
