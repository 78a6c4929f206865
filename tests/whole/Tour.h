#pragma once

#include "UiDriver.h"

#include <QStringList>

// What the whole-app tours share: the seeds to run (CARDROOM_FAULT_SEEDS,
// "3,4,5"; 1 when unset) and the scenes a signed-in player can be shown.
inline QList<int> tourSeeds()
{
    QList<int> out;
    for (const QString &seed : qEnvironmentVariable("CARDROOM_FAULT_SEEDS", QStringLiteral("1")).split(u','))
        out << seed.trimmed().toInt();
    return out;
}

inline QStringList tourScenes(UiDriver &app)
{
    QStringList names = app.client().registry().names();
    names.sort();
    names.removeAll(QStringLiteral("Loading_Scene"));
    names.removeAll(QStringLiteral("Login_Register"));
    return names;
}
