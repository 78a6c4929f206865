/*
 * Turns the signals of BoardPlay into the drawn state behind the QML properties. Dice and clock
 * signals set plain fields and emit a change signal, while a moved pawn goes through onMoved into
 * walk, which raises m_shown step by step. m_shown holds the drawn route positions and may trail
 * the board of the rules; syncPawns closes that gap when a walk ends. pawns() takes the places to
 * draw from m_shown, not from the board. m_walk numbers the walks, and one that is no longer the
 * newest stops at its next wake-up.
 */
#include "GameGUIController.h"

#include "BoardGeometry.h"

#include "Services.h"

#include <QHash>

#include <QPointF>
#include <algorithm>
#include <utility>

// The board's moving parts: the pawns as they are drawn (which trail the
// rules by the length of a walk), the dice and the turn clock.

namespace ludo {

// Needs m_play, so setUp calls it right after making the BoardPlay. The controller is the context
// object of the connections, so Qt drops them when it is destroyed.
void GameGUIController::wirePlay()
{
    BoardPlay &play = *m_play;
    connect(&play, &BoardPlay::turnStarted, this, [this](int seat) {
        m_diceSeat = seat;
        m_rolling = false; // a roll cut short by its player leaving
        emit diceChanged();
        emit seatsChanged();
    });
    connect(&play, &BoardPlay::ownDiceEnabled, this, [this] {
        Services &s = m_session.services();
        s.audio.play(QStringLiteral("notify"));
        if (s.config.integer("EnableVibrations") == 0) // 1 means off
            s.device.vibrate(300);
    });
    // The value already arrives with the start of the roll; rolled brings seat and value again and
    // clears the flag.
    connect(&play, &BoardPlay::rolling, this, [this](int seat, int value) {
        m_diceSeat = seat;
        m_diceValue = value;
        m_rolling = true;
        m_session.services().audio.play(QStringLiteral("card"));
        emit diceChanged();
    });
    connect(&play, &BoardPlay::rolled, this, [this](int seat, int value) {
        m_diceSeat = seat;
        m_diceValue = value;
        m_rolling = false;
        emit diceChanged();
    });
    connect(&play, &BoardPlay::highlightChanged, this, &GameGUIController::pawnsChanged);
    connect(&play, &BoardPlay::pawnMoved, this, &GameGUIController::onMoved);
    connect(&play, &BoardPlay::clockRestarted, this, [this](int seat) {
        m_clockSeat = seat;
        m_clockRunning = true;
        // Makes two clock maps differ when the same seat gets a fresh clock; seat and running
        // alone would compare equal.
        ++m_clockRound;
        emit clockChanged();
        // dice() asks BoardPlay for canRoll at read time, and QML rereads it only on this signal.
        emit diceChanged();
    });
    connect(&play, &BoardPlay::clockPaused, this, [this](int seat) {
        m_clockSeat = seat;
        m_clockRunning = false;
        emit clockChanged();
        emit diceChanged();
    });
    const auto markLeft = [this](int seat) {
        // exchange sets the flag and returns the old one, so seatLeaving followed by seatLeft
        // plays the sound once. A seat that setUp marked as left stays silent, and so does one
        // that already has a place.
        if (std::exchange(m_seatViews[seat].left, true))
            return;
        if (!m_seatViews.at(seat).place)
            m_session.services().audio.play(QStringLiteral("lose"));
        emit seatsChanged();
    };
    connect(&play, &BoardPlay::seatLeaving, this, markLeft);
    connect(&play, &BoardPlay::seatLeft, this, [this, markLeft](int seat) {
        markLeft(seat);
        syncPawns(seat); // a walk of another seat goes on
        // markLeft returns early when seatLeaving came before, so the signal is emitted here as
        // well.
        emit seatsChanged();
    });
    connect(&play, &BoardPlay::seatFinished, this, [this](int seat, int place) {
        m_seatViews[seat].place = place;
        if (seat == m_play->match().myIndex()) {
            m_session.rooms().setBackgroundTimeout(300);
            if (place == 1)
                m_session.services().audio.play(QStringLiteral("winner"));
        }
        emit seatsChanged();
    });
    connect(&play, &BoardPlay::reportPlace, this, [this](int) { winReport(*this); });
    connect(&play, &BoardPlay::tipShown, this, [this] {
        m_tipButton = true;
        emit finishChanged();
    });
    connect(&play, &BoardPlay::matchStopped, this, [this] {
        // Seat -1 stands for no clock; clock() then gives corner -1.
        m_clockSeat = -1;
        m_clockRunning = false;
        m_rolling = false;
        emit clockChanged();
        emit diceChanged();
    });
}

void GameGUIController::RollDice()
{
    if (m_play && m_play->canRoll())
        m_play->rollOwn();
}

void GameGUIController::MakeMove(int pawn)
{
    if (m_play)
        m_play->choose(pawn);
}

// The rules have moved already; the drawn pawns follow cell by cell, and the
// captured ones go back to base when the walk is over.
void GameGUIController::onMoved(int seat, int pawn, const MoveResult &result)
{
    const Board &board = m_play->match().board();
    // Nothing to walk, so the pawn jumps to base. The mover is passed as the owner, so a bot that
    // loses its pawn this way shows the sad face itself.
    if (result.steps == 0 && !result.entered) { // sent to base by its player
        syncPawns();
        botReaction(seat);
        return;
    }
    QList<PawnRef> movers{{seat, pawn}};
    const Pawn &moved = board.pawn({seat, pawn});
    if (moved.inJoint())
        movers.append({seat, moved.partner});
    // Such a partner is no longer linked, so it is found by the gap between board and drawing. Say
    // pawns 0 and 1 are drawn at 10, move to 14 and part there: pawn 1 is at 14 on the board but
    // 10 in m_shown, so it walks too. Pawns in base are left to syncPawns.
    for (int other = 0; other < PawnsPerSeat; ++other) // a joint that dissolved on arrival
        if (other != pawn && !movers.contains(PawnRef{seat, other})
            && board.seat(seat).pawns.at(size_t(other)).position != m_shown.at(seat).at(size_t(other))
            && board.seat(seat).pawns.at(size_t(other)).position >= 0)
            movers.append({seat, other});
    m_session.services().audio.play(QStringLiteral("chip"));
    // The new number retires an older walk that is still asleep. Pawns of that walk which are not
    // among these movers stay where they are drawn until this walk ends in syncPawns.
    walk(*this, movers, result.entered, ++m_walk);
    if (!result.captured.isEmpty()) {
        emit seatsChanged(); // the capture opens the mover's home column on every device
        // Only the owner of the first captured pawn is passed on, so one seat at most gets the sad
        // face.
        botReaction(result.captured.first().seat);
    }
}

// movers is taken by value so that it lives in the coroutine across the sleeps; a reference to the
// local list of onMoved would dangle after the first one.
Routine GameGUIController::walk(GameGUIController &self, QList<PawnRef> movers, bool entered, int generation)
{
    const BoardPlay::Timing &timing = self.m_options.timing;
    const Board &board = self.m_play->match().board();
    int target = 0;
    // The farthest goal decides the sound at the end. It is taken before the first sleep, as the
    // board may have moved on by then.
    for (const PawnRef &ref : movers)
        target = std::max(target, board.pawn(ref).position);
    bool moving = true;
    while (moving) {
        moving = false;
        for (const PawnRef &ref : movers) {
            int &shown = self.m_shown[ref.seat][size_t(ref.pawn)];
            const int to = board.pawn(ref).position;
            // The goal is read from the board on each pass. From 10 to 13 takes three passes with
            // a step pause after each, and a fourth finds nothing to move. An entering pawn gets
            // there in one pass. A pawn drawn ahead of the board is not moved back here; syncPawns
            // does that.
            if (shown < to) {
                shown = entered ? to : shown + 1;
                moving = true;
            }
        }
        if (!moving)
            break;
        emit self.pawnsChanged();
        co_await self.m_session.services().clock.sleep(entered ? timing.enter : timing.step);
        // A newer walk began during the sleep. Leaving without syncPawns matters: it would make
        // the newer walk's pawns jump to their goal.
        if (generation != self.m_walk)
            co_return;
    }
    if (target == HomePosition)
        self.m_session.services().audio.play(QStringLiteral("win"));
    // Covers all seats, so it also places captured pawns and those whose own walk was cut short.
    self.syncPawns();
}

// A negative `only` means all seats. m_walk is left alone, so a running walk goes on after a sync.
void GameGUIController::syncPawns(int only)
{
    const Board &board = m_play->match().board();
    bool sentHome = false;
    for (int seat = 0; seat < board.seatCount(); ++seat)
        for (int p = 0; p < PawnsPerSeat && (only < 0 || seat == only); ++p) {
            const int position = board.seat(seat).pawns.at(size_t(p)).position;
            int &shown = m_shown[seat][size_t(p)];
            // Compared before shown is overwritten: only a pawn still drawn outside base counts,
            // so a repeated sync is silent and several captured pawns give one sound.
            sentHome = sentHome || (position == InBase && shown != InBase);
            shown = position;
        }
    if (sentHome)
        m_session.services().audio.play(QStringLiteral("crash"));
    emit pawnsChanged();
}

// The list runs by seat and then by pawn, so a pawn keeps the same index from one read to the
// next.
QVariantList GameGUIController::pawns() const
{
    QVariantList out;
    if (!m_play)
        return out;
    const Match &match = m_play->match();
    const Board &board = match.board();
    // The pawns sharing a drawn cell: the others first, the own on top.
    QHash<QString, QList<PawnRef>> cells;
    // Seats count their route from different starts, so pawns on one ring cell can have different
    // positions; what they share is the drawn centre. Pawn 0 does for all, since the pawn number
    // matters only for base spots, which are not looked up here.
    const auto key = [&](int seat, int position) -> QString {
        const QPointF at = geometry::point(m_seatViews.at(seat).corner, position, 0);
        return QString::number(at.x()) + QLatin1Char(',') + QString::number(at.y());
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int seat = 0; seat < board.seatCount(); ++seat) {
            if ((seat == match.myIndex()) != (pass == 1))
                continue;
            for (int p = 0; p < PawnsPerSeat; ++p)
                if (m_shown.at(seat).at(size_t(p)) >= 0)
                    cells[key(seat, m_shown.at(seat).at(size_t(p)))].append({seat, p});
        }
    const bool ownChoice = match.ownTurn();
    for (int seat = 0; seat < board.seatCount(); ++seat) {
        const SeatView &view = m_seatViews.at(seat);
        for (int p = 0; p < PawnsPerSeat; ++p) {
            const int shown = m_shown.at(seat).at(size_t(p));
            QPointF at = geometry::point(view.corner, shown, p);
            double scale = 1.0;
            int order = 0;
            if (shown >= 0) {
                const QList<PawnRef> &together = cells.value(key(seat, shown));
                const auto count = together.size();
                order = int(together.indexOf(PawnRef{seat, p}));
                // The pawns of a cell spread evenly around its centre. Two get a spacing of 0.35,
                // offsets of -0.175 and 0.175 and a scale of 0.95; a single one gets offset 0 and
                // scale 1. The pawn itself is in the list, so count is at least 1.
                const double spacing = 0.7 / double(count);
                at.rx() += -spacing * double(count - 1) / 2.0 + spacing * order;
                scale = 1.05 - 0.05 * double(count);
            }
            // The pawn of the rules may be ahead of the drawn one, so the joint mark below waits
            // until both positions agree.
            const Pawn &pawn = board.seat(seat).pawns.at(size_t(p));
            // highlighted() holds pawn numbers without a seat, hence the check for the own seat.
            const bool glow = ownChoice && seat == match.myIndex() && m_play->highlighted().contains(p);
            out.append(QVariantMap{{QStringLiteral("seat"), seat}, {QStringLiteral("pawn"), p},
                {QStringLiteral("corner"), view.corner}, {QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()},
                {QStringLiteral("scale"), scale}, {QStringLiteral("order"), order},
                {QStringLiteral("own"), seat == match.myIndex()}, {QStringLiteral("glow"), glow},
                {QStringLiteral("joint"), pawn.inJoint() && pawn.position == shown},
                {QStringLiteral("home"), shown == HomePosition}, {QStringLiteral("dim"), view.left},
                {QStringLiteral("position"), shown}});
        }
    }
    return out;
}

} // namespace ludo
