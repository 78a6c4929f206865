#pragma once

#include "BotScript.h"
#include "Match.h"
#include "RoomService.h"

#include "Clock.h"
#include "Random.h"
#include "Routine.h"

#include <QObject>

#include <functional>

namespace ludo {

// The roll-and-move path of one board: the own player rolls and moves here
// and tells the room, the other players' moves are replayed from their events,
// and every bot is played from the room's shared lists without any event.
// Events wait in arrival order and each is checked and applied only once
// every earlier move and bot turn has finished here, or at once in the own
// turn; a player who leaves counts at once in a human's turn, after the
// bots' turns otherwise.
class BoardPlay final : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        qint64 roll = 500;   // the dice animation
        qint64 step = 400;   // one cell of a walk
        qint64 enter = 300;  // from base to the start cell
        qint64 pass = 1000;  // before the turn passes
        qint64 turn = 20000; // each phase of the own turn
    };
    // Other devices' board events that may wait at once; a turn sends a
    // handful, so only a relay that floods them reaches this.
    static constexpr qsizetype MaxWaiting = 256;
    // A move's text is a few numbers; a longer one is no move.
    static constexpr qsizetype MaxMoveText = 64;

    BoardPlay(Match match, BotScript bots, RoomService &room, Clock &clock, Random &random, QString nickname,
        Timing timing, QObject *parent = nullptr);

    const Match &match() const { return m_match; }
    // Starts the first turn: every board is up. What the set-up already
    // decided (a player gone before the board came up) is told first.
    void start(const Effects &early = {});
    // The own dice, and the tap on a highlighted pawn.
    bool canRoll() const { return m_phase == Phase::OwnRoll; }
    void rollOwn();
    const QList<int> &highlighted() const { return m_highlighted; }
    void choose(int pawn);
    // Board events and departures; the room's own arrive here by themselves,
    // and those that came before the board was up are handed in.
    void take(int code, const ludo::wire::Content &content, int sender);
    void takeLeft(int actor);
    bool started() const { return m_phase != Phase::Waiting; }
    // No more turns here (the finish window is up, or the board is left).
    void halt();

signals:
    void turnStarted(int seat);
    // The own dice may be tapped: at the start of the own turn and for every
    // further roll the turn earns.
    void ownDiceEnabled();
    void rolling(int seat, int value);
    void rolled(int seat, int value);
    void highlightChanged();
    void pawnMoved(int seat, int pawn, const ludo::MoveResult &result);
    void seatFinished(int seat, int place);
    void seatLeft(int seat);
    // A leave that waits for the bots' turns to end (or for the start): the
    // seat may be marked now, its pawns go when the leave counts.
    void seatLeaving(int seat);
    void reportPlace(int place);
    void tipShown();
    void matchStopped();
    void clockRestarted(int seat);
    void clockPaused(int seat);

private:
    enum class Phase { Waiting, OwnRoll, OwnChoice, Busy, Remote, Halted };
    struct Incoming
    {
        int code = 0; // 0: the player left
        wire::Content content;
        int actor = 0;
    };

    void beginTurn();
    bool leaveFirst();
    void leave(int actor);
    void afterMove(int seat, const Moved &moved);
    void restartOwnClock();
    void enableOwnDice();
    void apply(const Effects &effects);
    void drain();
    void replay(const Incoming &event);
    void judgeNow(const Incoming &event);
    void setHighlight(const QList<int> &pawns);
    qint64 walkTime(const MoveResult &result) const;

    static Routine ownClock(BoardPlay &self, int generation, int round);
    static Routine ownRoll(BoardPlay &self, int value, int generation);
    static Routine ownMove(BoardPlay &self, int pawn, int generation);
    static Routine passLater(BoardPlay &self, int generation);
    static Routine botTurn(BoardPlay &self, int generation);
    static Routine remoteStep(BoardPlay &self, qint64 wait, int generation, std::function<void()> then);

    Match m_match;
    BotScript m_bots;
    RoomService &m_room;
    Clock &m_clock;
    Random &m_random;
    QString m_nickname;
    Timing m_timing;
    Phase m_phase = Phase::Waiting;
    int m_generation = 0;
    int m_clockRound = 0;
    qsizetype m_announced = 0; // finishers told to the view
    int m_value = 0;
    QList<int> m_highlighted;
    QList<Incoming> m_inbox;
    // From the start of the own turn until its pass is told: the rules move
    // on at the own finish already, while its walk still plays.
    bool m_ownTurn = false;
    bool m_stopped = false;
};

} // namespace ludo
