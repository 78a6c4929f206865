/*
 * Sets up a signed-in headless client with an Andar Bahar manager on top, and builds the status
 * messages to feed it. The constructor signs the player in before it creates the manager. A test
 * can also borrow just the client's services and the clock.
 */
#pragma once

#include "AndarBaharSocketConnection.h"
#include "Client.h"
#include "DevServer.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

// An Andar Bahar manager on a manual clock, fed status and timer events by
// hand; its calls go to a development server.
struct RoundFixture
{
    // Declaration order matters: members are destroyed in reverse, so game goes before the client
    // whose services it was given, and client before the device, clock, folder and server it was
    // built with.
    DevServer server;
    QTemporaryDir data;
    ManualClock clock;
    RecordingDevice device;
    std::unique_ptr<Client> client;
    std::unique_ptr<AndarBaharSocketConnection> game;

    RoundFixture()
    {
        client = headlessClient(server, data.path(), clock, device);
        signInPlayer(client->config(), QStringLiteral("100.00"), QStringLiteral("Asha"));
        game = std::make_unique<AndarBaharSocketConnection>(client->services());
    }

    static QByteArray status(
        const QString &id, const QString &state, const QString &winning = QString(), int cards = 0, int bots = 6)
    {
        QJsonArray botList;
        for (int i = 0; i < bots; ++i)
            botList.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Bot %1").arg(i)},
                {QStringLiteral("coin"), 12345 + i}, {QStringLiteral("avatar"), QStringLiteral("avatar_1.png")}});
        QJsonArray dealt;
        for (int i = 0; i < cards; ++i)
            dealt.append(QJsonObject{{QStringLiteral("card"), i % 2 ? QStringLiteral("BP5") : QStringLiteral("RS9")}});
        const QJsonObject round{{QStringLiteral("id"), id}, {QStringLiteral("status"), state},
            {QStringLiteral("winning"), winning}, {QStringLiteral("main_card"), QStringLiteral("RPK")}};
        // One total is a number and the other a string, so a reader of this message meets both
        // JSON forms.
        const QJsonObject body{{QStringLiteral("game_data"), QJsonArray{round}}, {QStringLiteral("bot_user"), botList},
            {QStringLiteral("game_cards"), dealt}, {QStringLiteral("ander_bet"), 15400},
            {QStringLiteral("bahar_bet"), QStringLiteral("2150")},
            {QStringLiteral("last_winning"),
                QJsonArray{QJsonObject{{QStringLiteral("winning"), QStringLiteral("0")}},
                    QJsonObject{{QStringLiteral("winning"), QStringLiteral("1")}}}}};
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
};
