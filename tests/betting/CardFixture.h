#pragma once

#include "Client.h"
#include "ScriptedOperator.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

// A card round's manager on a clock stepped by hand, fed status and timer
// events by hand, its calls answered by a scripted operator.
template <typename Game, typename StepClock = ManualClock> struct CardFixture
{
    ScriptedOperator op;
    QTemporaryDir data;
    StepClock clock;
    RecordingDevice device;
    std::unique_ptr<Client> client;
    std::unique_ptr<Game> game;

    CardFixture()
    {
        Settings settings;
        settings.BaseUrl = op.base();
        settings.BaseSocketUrl = QUrl(QStringLiteral("http://127.0.0.1:1")); // nobody listens
        settings.TokenLoginHeader = QStringLiteral("app-token");
        client = headlessClient(settings, data.path(), clock, device);
        signInPlayer(client->config(), QStringLiteral("100.00"));
        game = std::make_unique<Game>(client->services());
    }

    Toasts &toasts() { return client->services().toasts; }
    Configuration &config() { return client->config(); }

    // Turns the event loop until done() holds or ms pass.
    static bool waitFor(const std::function<bool()> &done, int ms = 3000) { return turnUntil(done, ms); }

    // A status: the round, six bots, the dealt cards and any further fields.
    static QByteArray status(const QString &id, const QString &state, const QJsonObject &round = {},
        const QStringList &cards = {}, const QJsonObject &extra = {})
    {
        QJsonArray bots;
        for (int i = 0; i < 6; ++i)
            bots.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Bot %1").arg(i)},
                {QStringLiteral("coin"), QStringLiteral("1500")}, {QStringLiteral("avatar"), QString()}});
        QJsonArray dealt;
        for (const QString &card : cards)
            dealt.append(QJsonObject{{QStringLiteral("card"), card}});
        QJsonObject game = round;
        game.insert(QStringLiteral("id"), id);
        game.insert(QStringLiteral("status"), state);
        QJsonObject body = extra;
        body.insert(QStringLiteral("bot_user"), bots);
        body.insert(QStringLiteral("game_data"), QJsonArray{game});
        body.insert(QStringLiteral("game_cards"), dealt);
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
};
