#pragma once

#include "HandPolicy.h"
#include "Melds.h"
#include "RummyRecords.h"

#include <QString>

#include <functional>

// What follows a deal that has ended.
enum class DealEnd { NextDeal, Won, Lost };

// What sets one rummy table apart from another; the point table's values are
// the defaults. Deal, pool and tournament tables fill in their own.
struct RummyVariant
{
    QString nameSpace = QStringLiteral("/rummy");
    QString statusPath = QStringLiteral("api/rummy/status");
    QString title = QStringLiteral("Point Rummy"); // in the info line
    melds::Rules rules{11};
    HandPolicy hand;
    int turnGrantMs = 500;  // a turn is granted after this pause, 0 at once
    int countdownStart = 5; // seconds before the next game
    int leaveAfterRefusalMs = 1500;
    bool forbiddenEndsHandling = true; // else a 403 leaves and the reply still applies
    bool emitLeaveOnClose = true;      // "leave-table" when the scene ends
    bool refusedLinkShown = true;      // a refused connection shows "Disconnected"
    bool timerWritesJoin = true;       // else the waiting text stays until two players are dealt in
    bool resetShowsDrop = true;        // else the reset hides it
    bool resetKeepsGameId = false;
    bool othersDeclareHidesDrop = true; // else it shows Drop
    bool startGameSetsGameId = true;
    bool missingSelfGoesHome = true;
    bool pointsPanel = false;
    bool pointsNeedRound = false; // refused before round 2 and a row per finished round, else a row per deal listed
    bool pointsByDealtPlayers = false;                     // a column per player of the deal, else per player listed
    QString pointsCell = QStringLiteral("%1 (%2)");        // total, then the deal's points
    QString pointsHeader = QStringLiteral("Player %1 %2"); // column, then name
    QString wonText = QStringLiteral("Congratulations!! You won!");
    QString lostText = QStringLiteral("Better Luck Next Time!! You Lost");
    // Decides, from the ended deal's status and the own id, what comes next.
    std::function<DealEnd(const CachetaGameData &, const QString &)> endOfDeal;
    QString home = QStringLiteral("DODAvudEduz");

    // Tournament tables: the status comes from the socket server's base, the
    // seat and the next deal are asked for by the stored tournament id, the
    // round's start counts down from its own event, names carry totals, and a
    // deal that does not end the tournament returns to its list.
    bool statusOnSocket = false;
    bool byTournament = false;
    bool seatNameWithTotal = false;
    bool musicToggle = true; // else the table has the sound toggle only
    QString afterDealScene;
    int afterDealMs = 5000;
    QString lastDealMessage = QStringLiteral("Game Completed");
    // The info line from the status, when the table writes its own.
    std::function<QString(const CachetaGameData &)> infoLine;
};
