/*
 * Lets a test play a whole match on several Match objects at once, in one thread. The function
 * seat deals the devices, then the caller asks next which of them can act and lets one step, until
 * all wait. Own turns are applied locally and raised into the other inboxes, where replay applies
 * them. Bot rolls and moves aren't raised, because every device works them out from the same
 * script. A single seeded generator makes all choices, so a seed repeats its match.
 */
#pragma once

#include "BotScript.h"
#include "Match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

// Several devices in one room that share nothing but the room's events. Each
// device plays its own player and every bot; the room delivers events in one
// order, but each device takes them at its own pace.

namespace ludo::sim {

// Left stands for a departure. It travels through the inbox like the rest, so a device learns of
// it only after the moves that came before.
enum Code { Roll = 50, Move = 51, Pass = 172, Finish = 178, Left = 0 };

// The meaning of numbers depends on the code: value and seat for Roll; pawn, seat and value for
// Move; the seat for Pass; nothing for Finish and Left.
struct Event
{
    int code = 0;
    QList<int> numbers;
    int actor = 0;
};

struct Device
{
    Match match;
    BotScript bots;
    int actor = 0;
    bool gone = false;
    QList<Event> inbox;
    // Rolls, moves and passes from the inbox that the match didn't accept.
    int refused = 0;
};

struct Room
{
    QList<Device> devices;
    std::mt19937 chance;
    // A bot's capture is counted by each device that plays the bot, a player's own capture once.
    int captures = 0;
    int leaves = 0;

    // All inboxes are filled in the same call, which gives every device the same order of events.
    // The sender is skipped because it has already applied the change.
    void raise(int from, int code, QList<int> numbers = {})
    {
        for (int i = 0; i < devices.size(); ++i)
            if (i != from && !devices.at(i).gone)
                devices[i].inbox.append({code, numbers, devices.at(from).actor});
    }

    bool odds(int percent) { return int(chance() % 100) < percent; }

    void tell(int from, const Effects &effects)
    {
        if (effects.raiseFinish)
            raise(from, Finish);
        if (effects.raisePass)
            raise(from, Pass, {devices.at(from).match.myIndex()});
    }

    void playBot(Device &device)
    {
        Match &match = device.match;
        // Kept because the move may change whose turn it is.
        const int seat = match.current();
        // The delay isn't waited for, but it has to be read: it advances the counter that decides
        // which value comes next.
        device.bots.rollDelay();
        // Inside this namespace Roll is the enumerator, so the type needs its full name.
        const ludo::Roll roll = match.roll(device.bots.rollValue());
        if (roll.passes) {
            match.endTurn();
            return;
        }
        int pawn = roll.forced;
        // Negative means there is a real choice. The choice delay is read only then, on every
        // device alike, so the scripts stay in step.
        if (pawn < 0) {
            device.bots.choiceDelay();
            pawn = match.botChoice(roll);
        }
        const Moved moved = match.move(pawn);
        ASSERT_TRUE(moved.ok);
        captures += int(moved.board.captured.size());
        tell(int(&device - devices.data()), moved.effects);
        if (!match.hasFinished(seat) && !moved.again)
            match.endTurn();
    }

    void playOwn(int index)
    {
        Device &device = devices[index];
        Match &match = device.match;
        // At most one player leaves a room, and only while more than two are active, so a match
        // always goes on.
        if (odds(2) && match.activeCount() > 2 && leaves == 0) {
            device.gone = true;
            ++leaves;
            raise(index, Left);
            return;
        }
        if (odds(3)) { // the clock runs out before the roll
            tell(index, match.endTurn());
            return;
        }
        const int value = int(chance() % 6) + 1;
        const ludo::Roll roll = match.roll(value);
        raise(index, Code::Roll, {value, match.myIndex()});
        if (roll.passes || odds(3)) {
            tell(index, match.endTurn());
            return;
        }
        // The remainder needs a non-empty list: a roll without a legal pawn has to have been
        // caught by passes above.
        const int pawn = roll.forced >= 0 ? roll.forced : roll.legal.at(int(chance() % roll.legal.size()));
        const Moved moved = match.move(pawn);
        ASSERT_TRUE(moved.ok);
        captures += int(moved.board.captured.size());
        // The move goes out before its effects, so the others don't hear of a finish before the
        // move that caused it.
        raise(index, Move, {pawn, match.myIndex(), value});
        tell(index, moved.effects);
        if (!match.hasFinished(match.myIndex()) && !moved.again)
            tell(index, match.endTurn());
    }

    void replay(Device &device)
    {
        const Event event = device.inbox.takeFirst();
        // A missing number reads as -1.
        const auto at = [&](int i) { return event.numbers.value(i, -1); };
        Match &match = device.match;
        bool taken = true;
        switch (event.code) {
        case Code::Roll: taken = match.acceptRoll(event.actor, at(1), at(0)); break;
        case Move: {
            const Moved moved = match.acceptMove(event.actor, at(0), at(1), at(2));
            taken = moved.ok;
            break;
        }
        case Pass: taken = match.acceptPass(event.actor, at(0)); break;
        case Finish: tell(int(&device - devices.data()), match.acceptFinish(event.actor)); break;
        default: tell(int(&device - devices.data()), match.playerLeft(event.actor)); break;
        }
        device.refused += taken ? 0 : 1;
    }

    // What a device does next; Wait while it has to.
    enum class Next { Wait, Bot, Own, Replay };
    // The order matters: a bot's turn or an own turn is played before the inbox is looked at, and
    // events are replayed only while another player is to move. If the current seat is no longer
    // active, the device falls through to its inbox.
    Next next(int index) const
    {
        const Device &device = devices.at(index);
        const Match &match = device.match;
        if (device.gone || match.over())
            return Next::Wait;
        if (match.botTurn() && match.isActive(match.current()))
            return Next::Bot;
        if (match.ownTurn() && match.isActive(match.myIndex()))
            return stalled ? Next::Wait : Next::Own;
        return device.inbox.isEmpty() ? Next::Wait : Next::Replay;
    }

    void step(int index)
    {
        switch (next(index)) {
        case Next::Bot: playBot(devices[index]); break;
        case Next::Own: playOwn(index); break;
        case Next::Replay: replay(devices[index]); break;
        case Next::Wait: break;
        }
    }

    // With the home column locked, a match where nobody captures can run
    // forever; past this many steps the players stop and the devices catch up.
    bool stalled = false;
};

struct Table
{
    ModeKind mode;
    int humans;
    int bots;
};

// There are four names, so a table can have at most four humans. Two of them are alike, and the
// first bot is called ravi too.
inline Room seat(const Table &table, unsigned seed)
{
    Room room;
    room.chance.seed(seed);
    QList<Player> players;
    const QStringList names = {
        QStringLiteral("Asha"), QStringLiteral("ravi"), QStringLiteral("Asha"), QStringLiteral("Meera")};
    for (int i = 0; i < table.humans; ++i)
        players.append({names.at(i), names.at(i), 10 + i * 7, 0, false});
    for (int i = 0; i < table.bots; ++i) // a bot may carry a player's name
        players.append({i == 0 ? QStringLiteral("ravi") : QStringLiteral("Kabir"), {}, 0, i + 1, true});
    // Drawn once for the whole room: the bots agree only because every device gets these same
    // lists.
    QList<int> values;
    QList<double> delays;
    for (int i = 0; i < 100; ++i) {
        values.append(int(room.chance() % 6) + 1);
        delays.append(0.5 + double(room.chance() % 20) / 10.0);
    }
    for (int i = 0; i < table.humans; ++i) {
        QList<Player> seen = players; // each device lists the room its own way
        std::shuffle(seen.begin(), seen.end(), room.chance);
        const QList<Player> ordered = seatOrder(seen);
        int mine = 0;
        // The own seat is found by actor, since names repeat; bots are skipped as they all have
        // actor 0.
        for (int s = 0; s < ordered.size(); ++s)
            if (!ordered.at(s).bot && ordered.at(s).actor == players.at(i).actor)
                mine = s;
        room.devices.append(
            {Match(Mode::of(table.mode), ordered, mine), BotScript(values, delays), players.at(i).actor, false, {}, 0});
    }
    return room;
}

} // namespace ludo::sim
