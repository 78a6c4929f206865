#pragma once

#include <QString>
#include <QStringList>

// How a coin, dice or wheel game departs from the common round: the few
// choices that differ from game to game, beside its RoundGame row.
struct WheelRules
{
    bool flyAtTap = false;        // the chip flies before the server answers
    bool timerRequest = true;     // connecting asks for the timer
    bool rackRule = true;         // chips above the balance are off
    bool compareRound = true;     // a status of another round zeroes the stakes
    bool botsEveryStatus = false; // every open status starts one more bot loop
    bool tickClearsOnline = true;
    QStringList ownKeys; // the player's stakes as the record sends them
    QString tooDear;     // the tap's own balance test; empty: none

    enum class Refusal { Message, Silent, Notice, Fixed };
    Refusal refusal = Refusal::Message;
    QString refusalText;           // the toast of a Fixed refusal
    QString emptyPurse;            // the toast of a tap without a playable chip; empty: add cash
    bool reconnectOverlay = false; // "Reconnecting" while the connection is down
    bool walletOnAnyReply = false; // a reply that is no refusal stores its balance

    int openBannerMs = 0;                     // "Place your bets" when betting opens; -1: until the end
    enum class Wait { None, All, FirstArea }; // who hears "Please wait for the round to start"
    Wait wait = Wait::All;
    enum class Strip { OpenAndReset, EveryStatus, FirstAfterEnd };
    Strip strip = Strip::OpenAndReset;
    bool resumeHoldOff = true; // no round end for 2 s after coming back
    int stopBannerMs = 0;      // the stop banner's time; 0: none
    bool zeroTimerAtEnd = true;

    // The round's end, in milliseconds from the decided status.
    int settleAt = 5000;
    int resultAt = 5000;
    int resetAt = 7000;
    enum class Profile { WithResult, AfterWinOrLoss, AtReset }; // when the balance is asked for
    Profile profile = Profile::WithResult;
    bool clearAtReset = false;      // the chips still out go at the reset
    bool zeroLabelsAtSettle = true; // otherwise the labels read "0" from the reset
};
