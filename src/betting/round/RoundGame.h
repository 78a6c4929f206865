#pragma once

#include "OperatorApi.h"

#include <QList>
#include <QString>
#include <QStringList>

// One timed betting game as data: its names, paths, areas and rules. The
// round client runs any game from such a row plus the few hooks it overrides.
struct RoundArea
{
    QString code;     // the bet and winning code, "0", "1", ...
    QString label;    // shown on the area
    QString totalKey; // the status field with every player's stake on it
};

struct RoundGame
{
    QString title;
    QString nameSpace;  // the socket namespace
    QString timerEvent; // emitted with its own name as the argument
    QString statusEvent;
    QString betPath;    // api/<Game>/place_bet
    QString resultPath; // api/<Game>/get_result
    // The base of the bet and result posts: the API base for most games, the
    // socket server's base for colour prediction.
    Base restBase = Base::Api;
    QString roundKey; // the stored id of the last round handled
    QList<RoundArea> areas;
    QStringList chips = {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("1000"),
        QStringLiteral("5000")};

    // The first chip is chosen as the screen opens; otherwise it only glows
    // and a side tap bets nothing until the player picks a chip.
    bool firstChipChosen = true;

    enum class BalanceTest { Greater, AtLeast, None };
    BalanceTest balanceTest = BalanceTest::Greater;
    bool winOn103WithAmount = true; // a 103 with a positive win_amount is a win
    int toastMs = 2000;
    bool sharedToast = false; // the app's toast display rather than the table's own
    QString winText = QStringLiteral("congratulation!! You Won ");
    QString labelSeparator = QStringLiteral(" / ");

    // The decorative chip loops: the wait between two chips (drawn from min
    // to max, plus extra), and how many chip kinds and seats the bots use
    // (0: all of them).
    int botWaitMin = 400, botWaitMax = 1900, botWaitExtra = 300, botEndWait = 150;
    int onlineWaitMin = 400, onlineWaitMax = 1300;
    qsizetype botChips = 0, botSeats = 0;

    // The timeline after the round ends, in milliseconds from the decision.
    int blinkAt = 2500;
    int settleAt = 5500;
    int zeroAt = 7500;
    int clearAt = 8000;

    // The options of the bet and result posts.
    CallOptions calls() const
    {
        CallOptions options;
        options.base = restBase;
        return options;
    }
};
