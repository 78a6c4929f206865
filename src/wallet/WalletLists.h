#pragma once

#include "ListRules.h"

#include <QList>
#include <QString>

// The wallet's lists as data: the statement and the six earnings lists, the
// withdrawal log of the withdraw panel, and one game history per tab.
namespace lists {

struct Earnings
{
    QString name;  // the panel and accessible name
    QString title; // the panel's heading
    ListShape shape;
};

// The statement first, then the referral, commission, deposit bonus, rebate,
// withdrawal request and salary lists.
const QList<Earnings> &earnings();
const Earnings *earningsNamed(const QString &name);

ListShape withdrawalLog();
ListShape depositHistory();
ListShape agentPurchases();

struct GameTab
{
    QString name;  // the tab's own name
    QString game;  // the game switch that shows it
    QString label; // the tab's text
    QString title; // the heading once chosen
    bool fetches = true;
    ListShape shape;
};

const QList<GameTab> &gameTabs();
const GameTab *gameTab(const QString &name);
// The colour prediction timings: 1, 3 or 5 minutes.
ListShape colourTiming(int minutes);

} // namespace lists
