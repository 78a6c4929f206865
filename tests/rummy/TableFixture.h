/*
 * Sets up a rummy table that a test drives entirely by hand. The constructor starts a development
 * server, builds a headless client on a manual clock, signs the player in and then creates the
 * table on the client's services. A test takes a JSON status from the static builders, replaces
 * the fields it cares about and passes it to feed, which hands the table the serialised bytes. The
 * outcome is read from the table, its seats or the client's services, and time moves on the clock
 * only when the test advances it.
 */
#pragma once

#include "CachetaConnection.h"
#include "Client.h"
#include "DevServer.h"
#include "UiDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A rummy table (point unless given another variant) on a manual clock, fed
// events and statuses by hand; its calls go to a development server. The
// player is 101.
struct TableFixture
{
    // Members are destroyed in reverse order, so the table goes before the client, and the client
    // before the server, directory, clock and device it was built with. Keep that order when
    // adding members.
    DevServer server;
    QTemporaryDir data;
    ManualClock clock;
    RecordingDevice device;
    std::unique_ptr<Client> client;
    RummyScriptable choice{{}, {}, QStringLiteral("6"), QStringLiteral("10"), {}};
    std::unique_ptr<CachetaConnection> table;

    explicit TableFixture(const QString &players = QStringLiteral("6"), RummyVariant variant = {})
    {
        client = headlessClient(server, data.path(), clock, device);
        signInPlayer(client->config(), QStringLiteral("2140.00"), QStringLiteral("Asha"));
        // The player count has to be in choice before the next line builds the table from it.
        choice.no_of_players = players;
        table = std::make_unique<CachetaConnection>(client->services(), choice, std::move(variant), false);
    }

    bool waitFor(const std::function<bool()> &done, int ms = 5000) { return turnUntil(done, ms); }

    static QJsonObject user(const char *id, const char *name, const char *wallet = "1500.00")
    {
        const QString picture = QString::fromLatin1(name).toLower() + QStringLiteral(".png");
        return {{QStringLiteral("user_id"), QString::fromLatin1(id)},
            {QStringLiteral("name"), QString::fromLatin1(name)},
            {QStringLiteral("wallet"), QString::fromLatin1(wallet)}, {QStringLiteral("profile_pic"), picture}};
    }

    // A status of a running game between the player and 9001.
    static QJsonObject status(const char *chaal, int gameStatus = 1)
    {
        // Id 9001 is a number in game_users and 101 is a string, so the table has to accept both
        // forms.
        return {{QStringLiteral("table_users"), QJsonArray{user("9001", "Kabir"), user("101", "Asha")}},
            {QStringLiteral("table_detail"), QJsonObject{{QStringLiteral("boot_value"), QStringLiteral("10")}}},
            {QStringLiteral("active_game_id"), 5002}, {QStringLiteral("game_status"), gameStatus},
            {QStringLiteral("declare"), false},
            {QStringLiteral("game_users"),
                QJsonArray{
                    QJsonObject{{QStringLiteral("user_id"), 9001}, {QStringLiteral("packed"), QStringLiteral("0")},
                        {QStringLiteral("name"), QStringLiteral("Kabir")}},
                    QJsonObject{{QStringLiteral("user_id"), QStringLiteral("101")},
                        {QStringLiteral("packed"), QStringLiteral("0")},
                        {QStringLiteral("name"), QStringLiteral("Asha")}}}},
            {QStringLiteral("chaal"), QString::fromLatin1(chaal)},
            {QStringLiteral("drop_card"), QJsonArray{QJsonObject{{QStringLiteral("card"), QStringLiteral("RS9")}}}},
            {QStringLiteral("joker"), QStringLiteral("BP2")}, {QStringLiteral("code"), 200}};
    }

    void feed(const QJsonObject &body) { table->onStatus(QJsonDocument(body).toJson(QJsonDocument::Compact)); }

    // An index past the last seat gives an empty map, whose values read as false or as empty text.
    QVariantMap seat(int i) const { return table->seats().value(i).toMap(); }
};
