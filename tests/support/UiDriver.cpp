/*
 * Drives a real client window the way a player would: controls are found by accessible name,
 * scrolled into view, and then tapped, typed into or dragged. Waiting is done by polling a
 * condition while the event loop runs, so the client under test, its timers and its sockets move
 * on in the same thread. Longer journeys such as signing in, opening the cashier or the game
 * history are chains of these steps that stop at the first failure. Beside the driver there are
 * helpers for clients without a window, which are logged in through the API or by writing their
 * configuration.
 */
#include "UiDriver.h"

#include "Json.h"
#include "OperatorApi.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

#include <algorithm>

bool isShown(const QQuickItem *item)
{
    // An item is hidden as soon as one ancestor is, so the whole chain is checked. Opacity is
    // judged level by level, not multiplied.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

namespace {

bool drawnAtAll(const QQuickItem *item)
{
    // The scene box includes the scale of every ancestor: a 100 pixel button at scale 0.005
    // measures 0.5 and does not count as drawn.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.width() >= 1 && box.height() >= 1;
}

// Lists a parent before its children and skips the whole subtree of an invisible item. find()
// relies on this order when it searches from the end.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item || !item->isVisible())
        return;
    out.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, out);
}

} // namespace

QString accessibleName(const QQuickItem *item)
{
    // The attached name can only be resolved in a QML context; items without one yield an empty
    // name.
    QQmlContext *context = qmlContext(item);
    if (!context)
        return {};
    return QQmlProperty(const_cast<QQuickItem *>(item), QStringLiteral("Accessible.name"), context).read().toString();
}

// Climbs from the item to its window and asks each parent whether it really lists the child. A
// link that only works upwards is not enough, since a screen reader walks down from the window.
bool inAccessibleTree(QQuickItem *item)
{
    QAccessibleInterface *at = QAccessible::queryAccessibleInterface(item);
    if (!at)
        return false;
    while (at->role() != QAccessible::Window) {
        QAccessibleInterface *parent = at->parent();
        if (!parent || parent->indexOfChild(at) < 0)
            return false;
        at = parent;
    }
    return true;
}

UiDriver::UiDriver(DevServer &server, Options options) : m_pressAsScreenReader(options.pressAsScreenReader)
{
    // Switched on before the client exists, so that its items are created with accessibility
    // active.
    if (m_pressAsScreenReader)
        QAccessible::setActive(true);
    // Without a given folder the client gets a temporary one that this driver holds; a given
    // folder lets a test start another client on the same data.
    if (options.dataDir.isEmpty()) {
        m_temporary = std::make_unique<QTemporaryDir>();
        m_dataDir = m_temporary->path();
    } else {
        m_dataDir = options.dataDir;
    }
    QString error;
    Client::Options clientOptions;
    clientOptions.settings = *Settings::fromJson(server.settingsJson(), &error);
    // Runs after the server's settings are read, so the test's changes win.
    if (options.settings)
        options.settings(clientOptions.settings);
    clientOptions.dataDir = m_dataDir;
    clientOptions.firstScene = options.firstScene;
    clientOptions.device = options.device;
    clientOptions.clock = options.clock;
    // A fixed seed, so that the client's random draws start the same way in each run.
    clientOptions.seed = 7;
    m_client = std::make_unique<Client>(clientOptions);
    m_client->start();
    waitFor([this] { return window() && window()->isExposed(); }, 5000);
}

UiDriver::~UiDriver() = default;

// The condition is tested before the time, so one that already holds returns true at once, even
// with ms 0. It is called again on each pass and must bear repeating.
bool UiDriver::waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

bool UiDriver::waitForScene(const QString &name, int ms)
{
    // The comma expression gives the new scene 150 ms to come to rest, and only if it was reached.
    return waitFor([&] { return scene() == name; }, ms) && (settle(150), true);
}

QQuickItem *UiDriver::find(const QString &name) const
{
    if (!window())
        return nullptr;
    QList<QQuickItem *> items;
    collect(window()->contentItem(), items);
    // Later items are drawn above earlier ones: take the topmost match. A
    // control scaled to nothing (in a panel not yet opening) is out of a
    // finger's reach: a tap aimed at it would land on whatever is there.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (accessibleName(*it) == name && isShown(*it) && drawnAtAll(*it))
            return *it;
    }
    return nullptr;
}

bool UiDriver::waitForControl(const QString &name, int ms)
{
    return waitFor([&] { return find(name) != nullptr; }, ms);
}

// Names come in drawing order and may repeat. Unlike find(), this does not leave out controls
// scaled to nothing, so a name listed here may still be out of reach for tap().
QStringList UiDriver::visibleNames() const
{
    QStringList names;
    QList<QQuickItem *> items;
    if (window())
        collect(window()->contentItem(), items);
    for (QQuickItem *item : std::as_const(items)) {
        const QString name = accessibleName(item);
        if (!name.isEmpty() && isShown(item))
            names.append(name);
    }
    return names;
}

// The point is in window coordinates. True means the click was sent, not that a control took it.
bool UiDriver::tapAt(QPointF point)
{
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    QCoreApplication::processEvents();
    return true;
}

// Scrolls the flickables that hold item until it lies inside them, as a
// player would swipe.
static void bringIntoView(QQuickItem *item)
{
    // Nested flickables are handled from the innermost outwards, each one bringing the item into
    // its own view.
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = at->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        // Measured in the content's coordinates, where contentX and contentY mark the visible
        // corner.
        const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal maxX = std::max<qreal>(0, at->property("contentWidth").toReal() - at->width());
        const qreal maxY = std::max<qreal>(0, at->property("contentHeight").toReal() - at->height());
        qreal x = at->property("contentX").toReal();
        qreal y = at->property("contentY").toReal();
        if (box.right() > x + at->width() || box.left() < x)
            x = std::clamp<qreal>(box.center().x() - at->width() / 2, 0, maxX);
        // An axis moves only when the item sticks out of the view. For a view 400 high on content
        // 1000 high, at y 0, an item from 700 to 750 has its centre at 725, so y becomes 525,
        // within the limit of 600.
        if (box.bottom() > y + at->height() || box.top() < y)
            y = std::clamp<qreal>(box.center().y() - at->height() / 2, 0, maxY);
        at->setProperty("contentX", x);
        at->setProperty("contentY", y);
    }
}

bool UiDriver::tap(const QString &name)
{
    if (!waitForControl(name, 5000))
        return false;
    bringIntoView(find(name));
    // Lets the view lay itself out at the new position before the control is looked up again.
    QCoreApplication::processEvents();
    // Scrolling may have rebuilt the view: look the control up again.
    QQuickItem *item = find(name);
    // A disabled control fails the tap instead of swallowing a click unnoticed.
    if (!item || !item->isEnabled())
        return false;
    if (m_pressAsScreenReader)
        return press(item);
    return tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

// A button takes the press action; a field takes the focus, as a screen
// reader gives it.
bool UiDriver::press(QQuickItem *item)
{
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    // A control that a screen reader could not reach fails here, even though its action could be
    // called directly.
    if (!actions || !inAccessibleTree(item))
        return false;
    const QStringList names = actions->actionNames();
    // Both conditions count: an item that offers a press but is no button gets the focus instead.
    if (item->inherits("QQuickAbstractButton") && names.contains(QAccessibleActionInterface::pressAction()))
        actions->doAction(QAccessibleActionInterface::pressAction());
    else if (names.contains(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
    else
        return false;
    QCoreApplication::processEvents();
    return true;
}

bool UiDriver::type(const QString &field, const QString &text)
{
    // The tap waits for the field and scrolls it into view; the focus is then forced, so the keys
    // reach this field.
    if (!tap(field))
        return false;
    QQuickItem *item = find(field);
    item->forceActiveFocus();
    // Keys are sent one at a time as Latin-1 characters, so the text has to stay within that set.
    for (const QChar ch : text)
        QTest::keyClick(window(), ch.toLatin1());
    QCoreApplication::processEvents();
    return true;
}

bool UiDriver::drag(const QString &from, QPointF to, int steps)
{
    QQuickItem *item = find(from);
    if (!item)
        return false;
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
    // The target is in scene coordinates and the last step lands on it. From x 100 to 200 in 4
    // steps the pointer passes 125, 150, 175 and 200, 8 ms apart, so that handlers see a movement
    // and not a jump.
    for (int i = 1; i <= steps; ++i) {
        const QPointF at = start + (to - start) * (double(i) / steps);
        QTest::mouseMove(window(), at.toPoint(), 8);
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 8);
    QCoreApplication::processEvents();
    return true;
}

void UiDriver::settle(int ms)
{
    QTest::qWait(ms);
}

bool UiDriver::screenshot(const QString &path)
{
    if (!window())
        return false;
    return window()->grabWindow().save(path);
}

bool UiDriver::signIn(DevServer &server)
{
    return waitForScene(QStringLiteral("Login_Register")) && type(QStringLiteral("Mobile number"), server.mobile())
        && type(QStringLiteral("Password"), server.password()) && tap(QStringLiteral("Login"))
        && waitForScene(QStringLiteral("DODAvudEduz"));
}

bool UiDriver::signUp(DevServer &server, const QString &name, const QString &mobile)
{
    // The chain runs strictly from left to right, so the one-time code is read from the server
    // only after its field has appeared, which follows the request for it.
    return waitForScene(QStringLiteral("Login_Register")) && tap(QStringLiteral("Sign Up"))
        && type(QStringLiteral("Your name"), name) && type(QStringLiteral("Mobile number"), mobile)
        && type(QStringLiteral("Password"), QStringLiteral("secret99")) && tap(QStringLiteral("Send Code"))
        && waitForControl(QStringLiteral("One-time code")) && type(QStringLiteral("One-time code"), server.otp())
        && tap(QStringLiteral("Verify and Sign Up")) && waitForScene(QStringLiteral("DODAvudEduz"));
}

void UiDriver::clearHome(int ms)
{
    // The result is ignored on purpose: a home without this popup just uses up the wait.
    waitForControl(QStringLiteral("Collect"), ms);
    // Popups may lie on one another, so closing goes on until no Close control is left, with a
    // pause for each to go away.
    while (find(QStringLiteral("Close"))) {
        tap(QStringLiteral("Close"));
        settle(500);
    }
}

std::unique_ptr<Client> headlessClient(DevServer &server, const QString &dataDir, Clock &clock, Device &device)
{
    QString error;
    return headlessClient(*Settings::fromJson(server.settingsJson(), &error), dataDir, clock, device);
}

// The client is built but not started here. Clock and device are passed by address, so both must
// outlive it.
std::unique_ptr<Client> headlessClient(Settings settings, const QString &dataDir, Clock &clock, Device &device)
{
    Client::Options options;
    options.settings = std::move(settings);
    options.dataDir = dataDir;
    options.clock = &clock;
    options.device = &device;
    options.seed = 3;
    options.secretsInMemory = true;
    return std::make_unique<Client>(options);
}

// Writes a signed-in state straight into the configuration, without asking a server. An empty name
// leaves the stored one as it is.
void signInPlayer(Configuration &config, const QString &wallet, const QString &name)
{
    config.setText("id", QStringLiteral("101"));
    config.SetToken(QStringLiteral("t0k3n"));
    config.setText("wallet", wallet);
    if (!name.isEmpty())
        config.setText("name", name);
}

namespace {

// The form is taken by value, so the coroutine owns it across the wait; the services and the flag
// are references and must live until it ends.
Routine logIn(QObject &, Services &s, Form form, bool &done)
{
    const auto reply = co_await s.api.post<QJsonObject>(QStringLiteral("api/User/login"), form);
    // A failed request or an empty user list ends in an empty object, so the fields below are
    // still written, just without a user.
    const QJsonObject user =
        reply ? reply->value(QStringLiteral("user_data")).toArray().first().toObject() : QJsonObject();
    s.config.setText("id", json::textOf(user.value(QStringLiteral("id"))));
    s.config.SetToken(user.value(QStringLiteral("token")).toString());
    // Set last, so whoever waits for the flag finds the id and token already stored.
    done = true;
}

} // namespace

bool logInSeededPlayer(DevServer &server, Client &client, const QString &wallet, int ms)
{
    Form form;
    form.add(QStringLiteral("mobile"), server.mobile()).add(QStringLiteral("password"), server.password());
    QObject owner;
    bool done = false;
    logIn(owner, client.services(), form, done);
    if (!turnUntil([&] { return done; }, ms))
        return false;
    // Written after the login, so the test's amount is the one that stands.
    client.config().setText("wallet", wallet);
    // The flag only says that the request has ended; the stored id tells whether it brought a
    // player.
    return !client.config().GetId().isEmpty();
}

bool sitAtTable(UiDriver &app, DevServer &server, const QString &tile, const QString &join, const QString &table)
{
    if (!app.signIn(server))
        return false;
    app.clearHome();
    return app.tap(tile) && app.waitForControl(join) && app.tap(join) && app.waitForScene(table);
}

UiDriver::Options onClock(Clock &clock)
{
    UiDriver::Options options;
    // Only the address is kept, so the clock must outlive the driver made from these options.
    options.clock = &clock;
    return options;
}

UiDriver::Options onDevice(Device &device)
{
    UiDriver::Options options;
    options.device = &device;
    return options;
}

UiDriver::Options agentWallet(UiDriver::Options options)
{
    // Replaces any settings hook the given options already had; the other options pass through
    // unchanged.
    options.settings = [](Settings &settings) { settings.addchip = 0; };
    return options;
}

bool openAgentCashier(UiDriver &app, DevServer &server)
{
    if (!app.signIn(server))
        return false;
    app.clearHome();
    // The amount button shows that the cashier has opened, not merely that the tile was tapped.
    if (!app.tap(QStringLiteral("Add Cash")) || !app.waitForControl(QStringLiteral("Amount 500")))
        return false;
    app.settle(400); // the panel at rest
    return true;
}

// The home's own tiles bear the names of the history's game tabs: only a tab
// inside the open panel counts.
static bool inPanel(UiDriver &app, const QString &name)
{
    // Starts at the topmost control of that name and climbs its ancestors; when none is found the
    // loop does not run and the answer is false.
    for (const QQuickItem *at = app.find(name); at; at = at->parentItem()) {
        if (at->objectName() == QLatin1String("panel"))
            return true;
    }
    return false;
}

bool openGameHistory(UiDriver &app, const QString &tab)
{
    // The first tap opens the panel, and the second picks the game history inside it once that
    // control is really there.
    if (!app.tap(QStringLiteral("History"))
        || !app.waitFor([&] { return inPanel(app, QStringLiteral("Game history")); }))
        return false;
    app.settle(400); // the panel at rest
    return app.tap(QStringLiteral("Game history")) && app.waitFor([&] { return inPanel(app, tab); });
}

bool turnUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    // Needs no driver or window, so it also serves clients without one. Each round handles events
    // for up to 10 ms.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more after the loop, so a condition met by the last events still counts when the
    // time has run out.
    return done();
}
