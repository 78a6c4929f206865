#pragma once

#include "RoundClient.h"
#include "UiDriver.h"

#include <QJsonObject>

// The Andar Bahar table the chip and soak runs play at.
namespace rig {

inline RoundClient *round(UiDriver &app)
{
    return qobject_cast<RoundClient *>(app.client().scenes().manager());
}

// Jumps the server's round: "decided" ends it now, "next" opens the next one.
inline void jumpRound(DevServer &server, const QString &to)
{
    server.control(QStringLiteral("round-clock"),
        QJsonObject{{QStringLiteral("game"), QStringLiteral("andar_bahar")}, {QStringLiteral("to"), to}});
}

// Signs the seeded player in and clears the home's popups.
inline bool home(UiDriver &app, DevServer &server)
{
    if (!app.signIn(server))
        return false;
    app.clearHome();
    return true;
}

} // namespace rig
