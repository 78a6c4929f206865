#pragma once

#include "Client.h"
#include "DevServer.h"
#include "UiDriver.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// A client on a manual clock, signed in as the development server's player,
// with stand-ins for the table scenes that the lobby and dialogs open.
struct LobbyFixture
{
    DevServer server;
    QTemporaryDir data;
    ManualClock clock;
    RecordingDevice device;
    std::unique_ptr<Client> client;

    LobbyFixture()
    {
        client = headlessClient(server, data.path(), clock, device);
        for (const char *name : {"TeenPatti_GamePlay", "TeenPatti_GamePlay_Private", "GamePlay"})
            client->registry().add(QString::fromLatin1(name),
                {QUrl(), Orientation::Landscape, [](QObject *parent) { return new Scene(parent); }});
        logInSeededPlayer(server, *client, QStringLiteral("500.00"));
    }

    Services &services() { return client->services(); }
    Configuration &config() { return client->config(); }
    QString scene() { return client->scenes().current(); }

    bool waitFor(const std::function<bool()> &done, int ms = 5000) { return turnUntil(done, ms); }

    // The last post to a path, field by field; empty when there was none.
    QList<QPair<QString, QString>> lastPost(const char *path)
    {
        const auto posts = server.posts(QString::fromLatin1(path));
        return posts.isEmpty() ? QList<QPair<QString, QString>>() : posts.last();
    }
};
