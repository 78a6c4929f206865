#pragma once

#include "ProfileManager.h"
#include "ScriptedOperator.h"
#include "Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

// Every service of one client against a scripted operator, with a hand-run
// clock, a recording device and "Login_Register" as a plain scene.
struct AccountRig
{
    QTemporaryDir folder;
    ScriptedOperator server;
    Settings settings;
    Store store{folder.filePath(QStringLiteral("store.json"))};
    MemorySecrets secrets;
    std::unique_ptr<Configuration> config;
    ManualClock clock;
    Random random{7};
    Http http;
    std::unique_ptr<OperatorApi> api;
    Audio audio{QUrl(QStringLiteral("qrc:/sounds/")), QStringLiteral("music")};
    std::unique_ptr<NewAudioManager> sound;
    Toasts toasts{clock};
    SceneRegistry registry;
    Navigator scenes{registry};
    RecordingDevice device;
    std::unique_ptr<Pictures> pictures;
    Panels panels;
    WebPopup web;
    std::unique_ptr<Services> services;
    std::unique_ptr<ProfileManager> profiles;

    // A short time-out lets a test see a call that is never answered end.
    explicit AccountRig(qint64 httpTimeoutMs = Http::DefaultTimeoutMs) : http(httpTimeoutMs)
    {
        settings.BaseUrl = server.base();
        settings.TokenLoginHeader = QStringLiteral("app-token");
        config = std::make_unique<Configuration>(store, secrets, settings);
        api = std::make_unique<OperatorApi>(http, *config);
        sound = std::make_unique<NewAudioManager>(*config, audio);
        pictures = std::make_unique<Pictures>(*api, folder.filePath(QStringLiteral("CustomResources")));
        services.reset(new Services{
            clock, random, http, *api, *config, audio, toasts, scenes, device, *pictures, panels, web, *sound});
        registry.add(QStringLiteral("Login_Register"),
            {QUrl(), Orientation::Landscape, [](QObject *parent) { return new Scene(parent); }});
        server.reply(QStringLiteral("api/User/randomBoatUsers"), QByteArrayLiteral("{\"code\":200,\"List\":[]}"));
        profiles = std::make_unique<ProfileManager>(*services);
        config->setText("id", QStringLiteral("7"));
        config->SetToken(QStringLiteral("session-7"));
    }

    // Turns the event loop until done() holds or ms pass.
    static bool waitFor(const std::function<bool()> &done, int ms = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    static void settle()
    {
        waitFor([] { return false; }, 150);
    }
    // A profile reply for player 7; kyc is the record's status, or none.
    static QByteArray profileReply(const QString &wallet, const char *kyc = nullptr, int code = 200, bool user = true);
    bool waitForPosts(const QString &path, int count)
    {
        return waitFor([&] { return server.posts(path).size() >= count; });
    }
};
