#pragma once

#include "Client.h"
#include "DevServer.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Drives one real client the way a player does: finds controls by their
// accessible name, taps and drags them with real input events, types into
// fields and waits for conditions. Several drivers may share one server.
class UiDriver
{
public:
    struct Options
    {
        QString dataDir; // empty: a fresh temporary folder
        QString firstScene = QStringLiteral("Loading_Scene");
        Device *device = nullptr;
        Clock *clock = nullptr;
        // Installation settings that differ from the server's, such as addchip.
        std::function<void(Settings &)> settings = nullptr;
        // Presses buttons through the accessibility interface, as a screen
        // reader does, instead of tapping them; each must be in its tree.
        bool pressAsScreenReader = false;
    };

    UiDriver(DevServer &server, Options options);
    explicit UiDriver(DevServer &server) : UiDriver(server, Options{}) { }
    ~UiDriver();

    Client &client() { return *m_client; }
    QQuickWindow *window() const { return m_client->window(); }
    QString dataDir() const { return m_dataDir; }
    QString scene() const { return m_client->scenes().current(); }

    // Waits, turning the event loop, until done() holds or ms pass.
    bool waitFor(const std::function<bool()> &done, int ms = 8000);
    bool waitForScene(const QString &name, int ms = 8000);
    // The first visible control whose accessible name is name, or null.
    QQuickItem *find(const QString &name) const;
    bool waitForControl(const QString &name, int ms = 8000);
    QStringList visibleNames() const;

    bool tap(const QString &name);
    bool tapAt(QPointF windowPoint);
    bool type(const QString &field, const QString &text);
    bool drag(const QString &from, QPointF toWindowPoint, int steps = 12);
    // Lets animations run for a while.
    void settle(int ms = 400);
    bool screenshot(const QString &path);

    // Signs the server's seeded player in and waits for the home.
    bool signIn(DevServer &server);
    // Signs a new player up with the server's one-time code and waits for the home.
    bool signUp(DevServer &server, const QString &name, const QString &mobile);
    // The home opens the bonus popup a second after it shows: waits for it,
    // then closes every popup.
    void clearHome(int ms = 4000);

private:
    bool press(QQuickItem *item);

    std::unique_ptr<QTemporaryDir> m_temporary;
    bool m_pressAsScreenReader = false;
    QString m_dataDir;
    std::unique_ptr<Client> m_client;
};

QString accessibleName(const QQuickItem *item);
// Visible with every parent, not faded out, and of some size.
bool isShown(const QQuickItem *item);
// Whether the accessibility tree reports item: each interface from it up to
// the window is listed among its parent's children.
bool inAccessibleTree(QQuickItem *item);

// A client without a window, for the tests of one manager: its calls go to
// server, its waits to clock, its secrets stay in memory.
std::unique_ptr<Client> headlessClient(DevServer &server, const QString &dataDir, Clock &clock, Device &device);
std::unique_ptr<Client> headlessClient(Settings settings, const QString &dataDir, Clock &clock, Device &device);
// Stores player 101 as signed in, with the wallet and name given.
void signInPlayer(Configuration &config, const QString &wallet, const QString &name = QString());
// Turns the event loop until done() holds or ms pass.
bool turnUntil(const std::function<bool()> &done, int ms);
// Signs the server's seeded player in through the real login call and stores
// the session, for tests whose server must know who asks; then stores wallet.
bool logInSeededPlayer(DevServer &server, Client &client, const QString &wallet, int ms = 5000);
// Signs in through the real screens, clears the home, taps the game's tile
// and its lobby's join button, and waits for the table's scene.
bool sitAtTable(UiDriver &app, DevServer &server, const QString &tile, const QString &join, const QString &table);
// Options that hand the app this clock, or this device.
UiDriver::Options onClock(Clock &clock);
UiDriver::Options onDevice(Device &device);
// Settings for the agent wallet (addchip 0) on top of options.
UiDriver::Options agentWallet(UiDriver::Options options = {});
// Signs in, clears the home and opens the agent cashier with add cash, at rest.
bool openAgentCashier(UiDriver &app, DevServer &server);
// From the home: the wallet's history, its game history page, and the wait
// for one of its game tabs.
bool openGameHistory(UiDriver &app, const QString &tab);
