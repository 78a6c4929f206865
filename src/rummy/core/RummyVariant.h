#pragma once

#include "Melds.h"

#include <QString>

// What sets one rummy table apart from another; the point table's values are
// the defaults. Deal, pool and tournament tables fill in their own.
struct RummyVariant
{
    QString nameSpace = QStringLiteral("/rummy");
    QString statusPath = QStringLiteral("api/rummy/status");
    QString title = QStringLiteral("Point Rummy"); // in the info line
    melds::Rules rules{11};
    int turnGrantMs = 500;  // a turn is granted after this pause
    int countdownStart = 5; // seconds before the next game
    int leaveAfterRefusalMs = 1500;
    bool leaveOnForbidden = true; // status 403 ends the handling with a leave
    bool emitLeaveOnClose = true; // "leave-table" when the scene ends
    bool resetShowsDrop = true;
    bool othersDeclareHidesDrop = true;
    bool startGameSetsGameId = true;
    bool missingSelfGoesHome = true;
    QString home = QStringLiteral("DODAvudEduz");
};
