#pragma once

#include "UiDriver.h"

#include <QJsonObject>

// What the card rounds' journeys share: the round clock, outcomes and toasts.
namespace cardjourney {

inline void clock(DevServer &server, const QString &game, const QString &to)
{
    server.control(
        QStringLiteral("round-clock"), QJsonObject{{QStringLiteral("game"), game}, {QStringLiteral("to"), to}});
}

inline void force(DevServer &server, const QString &game, QJsonObject outcome)
{
    outcome.insert(QStringLiteral("game"), game);
    server.control(QStringLiteral("force-outcome"), outcome);
}

// Signs in and opens a table's scene.
inline bool openTable(UiDriver &app, DevServer &server, const QString &scene)
{
    if (!app.signIn(server))
        return false;
    app.client().scenes().open(scene);
    return app.waitForScene(scene);
}

inline bool shows(UiDriver &app, const QString &start)
{
    for (const QString &name : app.visibleNames()) {
        if (name.startsWith(start))
            return true;
    }
    return false;
}

inline bool waitShows(UiDriver &app, const QString &start, int ms = 20000)
{
    return app.waitFor([&] { return shows(app, start); }, ms);
}

} // namespace cardjourney
