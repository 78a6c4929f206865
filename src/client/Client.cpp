/*
 * Assembles one running app and takes it apart again. The constructor makes the services, bundles
 * them in one Services and has the scene groups register themselves; start() then builds the QML
 * engine and the window and opens the first scene. The destructor removes the engine first, since
 * the views are given plain pointers to objects the client owns.
 */
#include "Client.h"

#include "AccountScenes.h"
#include "CardGames.h"
#include "ChipImages.h"
#include "ControlAccessibility.h"
#include "KeychainSecrets.h"
#include "LobbyExtras.h"
#include "LobbyScenes.h"
#include "LudoScenes.h"
#include "LudoSession.h"
#include "PictureProvider.h"
#include "Prediction.h"
#include "ProfilePanels.h"
#include "RummyScenes.h"
#include "RummyVariants.h"
#include "Shell.h"
#include "TeenPattiScenes.h"
#include "Wallet.h"
#include "WheelGames.h"
#include "WindowTurn.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>

Q_LOGGING_CATEGORY(lcClient, "cardroom.client")

namespace {

// Where no platform dialog answers, the window's file dialog is Qt's own QML
// one; when a module it needs is missing it cannot load, and reading its
// choice would crash. Importing those modules, without making anything,
// tells beforehand, quietly.
bool fileDialogLoads(QQmlEngine &engine)
{
    // Setting the data only compiles the text and resolves its imports; nothing is made without a
    // call to create(). The caller passes the window's own engine, so its import paths apply.
    QQmlComponent probe(&engine);
    probe.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Dialogs.quickimpl\n"
                                    "import Qt.labs.folderlistmodel\nQtObject {}\n"),
        QUrl());
    if (probe.isError())
        qCWarning(lcClient).noquote() << "the file dialog cannot load:" << probe.errorString().trimmed();
    return probe.isReady();
}

} // namespace

Client::Client(Options options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    const QDir data(m_options.dataDir);
    // Creates the folder and its missing parents before the store and the secrets are given paths
    // inside it.
    data.mkpath(QStringLiteral("."));
    m_store = std::make_unique<Store>(data.filePath(QStringLiteral("store.json")));
    if (m_options.secretsInMemory)
        m_secrets = std::make_unique<MemorySecrets>();
    else
        // One entry per data folder, so that two installs never share a session.
        m_secrets =
            KeychainSecrets::best(m_options.settings.productName + QStringLiteral(" session ") + data.absolutePath(),
                data.filePath(QStringLiteral("session.secret")));
    m_config = std::make_unique<Configuration>(*m_store, *m_secrets, m_options.settings);
    m_http = std::make_unique<Http>();
    m_api = std::make_unique<OperatorApi>(*m_http, *m_config);
    if (!m_options.clock)
        m_ownClock = std::make_unique<SystemClock>();
    // A clock from the options stays the caller's and is not deleted here, so it must outlive the
    // client; the same goes for a device.
    Clock &clock = m_options.clock ? *m_options.clock : *m_ownClock;
    // Tested for presence, not for value: 0 counts as a seed too.
    m_random = m_options.seed ? std::make_unique<Random>(*m_options.seed) : std::make_unique<Random>();
    m_audio = std::make_unique<Audio>(QUrl(QStringLiteral("qrc:/sounds/")), QStringLiteral("music"));
    m_sound = std::make_unique<NewAudioManager>(*m_config, *m_audio);
    m_toasts = std::make_unique<Toasts>(clock);
    m_navigator = std::make_unique<Navigator>(m_registry);
    if (!m_options.device) {
        auto desktop = std::make_unique<DesktopDevice>();
        // The engine does not exist until start(), so it is looked up at each call, and the answer
        // is false before then.
        desktop->setPictureDialog([this] { return m_engine && fileDialogLoads(*m_engine); });
        m_ownDevice = std::move(desktop);
    }
    Device &device = m_options.device ? *m_options.device : *m_ownDevice;
    m_pictures = std::make_unique<Pictures>(*m_api, data.filePath(QStringLiteral("CustomResources")));
    m_panels = std::make_unique<Panels>();
    m_web = std::make_unique<WebPopup>();
    // The braces fill the members by position, so this order must match the one in Services.
    m_services.reset(new Services{clock, *m_random, *m_http, *m_api, *m_config, *m_audio, *m_toasts, *m_navigator,
        device, *m_pictures, *m_panels, *m_web, *m_sound});
    m_profiles = std::make_unique<ProfileManager>(*m_services);
    m_shell = std::make_unique<Shell>(m_audio.get(), m_toasts.get(), m_options.settings.productName, m_pictures.get());

    // Registration fills the registry the navigator was given above, so it has to be done before
    // start() opens a scene by name. The groups that take m_homeHooks or m_choices share the same
    // object.
    registerAccountScenes(m_registry, *m_services, *m_profiles);
    registerLobbyScenes(m_registry, *m_services, *m_profiles, m_homeHooks);
    registerLobbyExtras(m_registry, *m_services, m_homeHooks, m_choices);
    registerCardGames(m_registry, *m_services);
    registerPredictionGames(m_registry, *m_services);
    registerWheelGames(m_registry, *m_services);
    registerRummyScenes(m_registry, *m_services, m_choices);
    registerRummyVariants(m_registry, *m_services, m_choices);
    registerTeenPatti(m_registry, *m_services, m_homeHooks, m_choices);
    registerPoker(m_registry, *m_services, m_homeHooks, m_choices);
    m_ludo = &registerLudo(m_registry, *m_services, *m_profiles, *this);
    registerProfilePanels(*m_panels, *m_services, *m_profiles);
    registerWallet(*m_services, *m_profiles);

    connect(m_navigator.get(), &Navigator::changed, m_panels.get(), &Panels::leave);
    // An inactive state matches neither branch, so a window that only loses focus does not pause
    // its scenes.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_navigator->resumeAll();
        else if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
            m_navigator->pauseAll();
    });
}

Client::~Client()
{
    // Views go before the managers and services they show.
    m_engine.reset();
    m_panels->closeNow();
    // The ludo session's room connection runs on the clock: it goes before
    // the services, and after the scene that plays through it.
    delete m_navigator->manager();
    // The client is also its QObject parent. Deleting it here takes it off the list of children,
    // which are otherwise destroyed only after the client's members are gone.
    delete m_ludo;
}

bool Client::start()
{
    accessibility::install();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    Shell::provide(*m_engine, m_shell.get());
    // The engine owns its image providers, so both go with it in the destructor, before m_pictures
    // does.
    m_engine->addImageProvider(QStringLiteral("pictures"), new PictureProvider(*m_pictures));
    m_engine->addImageProvider(QStringLiteral("chips"), new ChipImages);
    // Set before load(), which creates the root object with these values.
    m_engine->setInitialProperties({
        {QStringLiteral("navigator"), QVariant::fromValue<QObject *>(m_navigator.get())},
        {QStringLiteral("panels"), QVariant::fromValue<QObject *>(m_panels.get())},
        {QStringLiteral("toasts"), QVariant::fromValue<QObject *>(m_toasts.get())},
        {QStringLiteral("web"), QVariant::fromValue<QObject *>(m_web.get())},
        {QStringLiteral("device"), QVariant::fromValue<QObject *>(&m_services->device)},
        {QStringLiteral("productName"), m_options.settings.productName},
    });
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Client/Root.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcClient) << "the window could not be built";
        return false;
    }
    // Owned by the window, its parent, and made before the first open so that it can follow that
    // scene's change too.
    new WindowTurn(*window(), *m_navigator);
    m_navigator->open(m_options.firstScene);
    connect(window(), &QQuickWindow::frameSwapped, m_audio.get(), &Audio::start, Qt::SingleShotConnection);
    // A screen left behind keeps its textures, pipelines and unused pictures
    // cached; once the next one has drawn, they go.
    connect(m_navigator.get(), &Navigator::opened, this, [this] {
        QQuickWindow *shown = window();
        // Connected afresh for each opened scene and dropped after one frame. With the window as
        // receiver, the call runs on the window's thread even when the signal comes from the
        // render thread.
        connect(shown, &QQuickWindow::frameSwapped, shown, &QQuickWindow::releaseResources, Qt::SingleShotConnection);
    });
    return true;
}

QQuickWindow *Client::window() const
{
    // Null before start(), after a failed load and once the destructor has reset the engine.
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
}
