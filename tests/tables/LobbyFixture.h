#pragma once

#include "Client.h"
#include "DevServer.h"
#include "OperatorApi.h"
#include "UiDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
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
    QObject owner;

    LobbyFixture()
    {
        client = headlessClient(server, data.path(), clock, device);
        for (const char *name : {"TeenPatti_GamePlay", "TeenPatti_GamePlay_Private", "GamePlay"})
            client->registry().add(QString::fromLatin1(name),
                {QUrl(), Orientation::Landscape, [](QObject *parent) { return new Scene(parent); }});
        signIn();
    }

    Services &services() { return client->services(); }
    Configuration &config() { return client->config(); }
    QString scene() { return client->scenes().current(); }

    bool waitFor(const std::function<bool()> &done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    // The last post to a path, field by field; empty when there was none.
    QList<QPair<QString, QString>> lastPost(const char *path)
    {
        const auto posts = server.posts(QString::fromLatin1(path));
        return posts.isEmpty() ? QList<QPair<QString, QString>>() : posts.last();
    }

private:
    static Routine logIn(QObject &, Services &s, Form form, bool &done)
    {
        const auto reply = co_await s.api.post<QJsonObject>(QStringLiteral("api/User/login"), form);
        const QJsonObject user =
            reply ? reply->value(QStringLiteral("user_data")).toArray().first().toObject() : QJsonObject();
        s.config.setText("id", json::textOf(user.value(QStringLiteral("id"))));
        s.config.SetToken(user.value(QStringLiteral("token")).toString());
        done = true;
    }

    void signIn()
    {
        Form form;
        form.add(QStringLiteral("mobile"), server.mobile()).add(QStringLiteral("password"), server.password());
        bool done = false;
        logIn(owner, services(), form, done);
        waitFor([&] { return done; });
        config().setText("wallet", QStringLiteral("500.00"));
    }
};
