#pragma once

#include "MoneyText.h"
#include "UiDriver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

// What the whole-app tours share: the seeds to run (CARDROOM_FAULT_SEEDS,
// "3,4,5"; 1 when unset), the scenes a signed-in player can be shown and the
// check of the store a closed program leaves.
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

// The store in folder reads back whole: the player id and a wallet amount.
inline void expectWholeStore(const QString &folder, const QString &id)
{
    QFile file(QDir(folder).filePath(QStringLiteral("store.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject store = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(store.value(QStringLiteral("id")).toString(), id);
    EXPECT_TRUE(money::IsAmount(store.value(QStringLiteral("wallet")).toString()))
        << qPrintable(store.value(QStringLiteral("wallet")).toString());
}
