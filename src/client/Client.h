#pragma once

#include "Audio.h"
#include "Clock.h"
#include "Configuration.h"
#include "Device.h"
#include "HomeHooks.h"
#include "Http.h"
#include "NewAudioManager.h"
#include "OperatorApi.h"
#include "Panels.h"
#include "Pictures.h"
#include "ProfileManager.h"
#include "Random.h"
#include "Scenes.h"
#include "Services.h"
#include "Settings.h"
#include "Store.h"
#include "TableChoices.h"
#include "Toasts.h"
#include "WebPopup.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>
#include <optional>

class Shell;
namespace ludo {
class LudoSession;
}

// One running app: its services, its scenes and its window. Tests run two of
// them side by side in one process.
class Client : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        Settings settings;
        QString dataDir;
        Clock *clock = nullptr;      // a test's clock; the real one otherwise
        Device *device = nullptr;    // a test's device; the desktop otherwise
        std::optional<quint32> seed; // fixed chance for tests
        QString firstScene = QStringLiteral("Loading_Scene");
        bool secretsInMemory = false;
    };

    explicit Client(Options options, QObject *parent = nullptr);
    ~Client() override;

    // Builds the window and opens the first scene; false when the views failed to load.
    bool start();

    Services &services() { return *m_services; }
    Navigator &scenes() { return *m_navigator; }
    QQmlApplicationEngine &engine() { return *m_engine; }
    QQuickWindow *window() const;
    Configuration &config() { return *m_config; }
    SceneRegistry &registry() { return m_registry; }
    TableChoices &choices() { return m_choices; }
    ludo::LudoSession &ludo() { return *m_ludo; }

private:
    Options m_options;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<Secrets> m_secrets;
    std::unique_ptr<Configuration> m_config;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<OperatorApi> m_api;
    std::unique_ptr<Clock> m_ownClock;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<NewAudioManager> m_sound;
    std::unique_ptr<Toasts> m_toasts;
    SceneRegistry m_registry;
    HomeHooks m_homeHooks;
    TableChoices m_choices;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<Device> m_ownDevice;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<Panels> m_panels;
    std::unique_ptr<WebPopup> m_web;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<ProfileManager> m_profiles;
    std::unique_ptr<Shell> m_shell;
    ludo::LudoSession *m_ludo = nullptr; // owned by the client
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
