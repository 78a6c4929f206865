#pragma once

#include "Melds.h"

#include <QList>
#include <QString>
#include <QStringList>

// The hand's groups as the tables send them: a text holding a JSON array of
// {"card_group", "cards"} objects, one per non-empty group, ids upper case;
// "5" for a sequence, "6" for a set, "0" for anything else.
QString handGroupsText(const QList<QStringList> &groups, int wildRank, const melds::Rules &rules);
