/*
 * Runs the connection and the general services of a betting screen: player details, toasts, sound
 * and leaving. Entering builds a socket manager, binds the handlers and opens it; once connected,
 * the client asks for the timer, and the server's texts then arrive in onTimer and onStatus.
 * Resuming throws the manager away and connects with a new one. Delayed work is cancelled by
 * number: a raised generation or serial makes the older routine stop by itself.
 */
#include "RoundClient.h"

#include "MoneyText.h"
#include "TextBound.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRound, "cardroom.round")

RoundClient::RoundClient(Services &services, RoundGame game, QObject *parent)
    : Scene(parent), m_services(services), m_game(std::move(game))
{
    // One stake per area, so that any area index tapArea lets through is also valid in PutBet.
    m_stakes = QList<int>(m_game.areas.size(), 0);
    writeLabels();
    connect(&m_services.config, &Configuration::storeChanged, this, &RoundClient::ownChanged);
    connect(&m_services.sound, &NewAudioManager::changed, this, &RoundClient::audioChanged);
}

RoundClient::~RoundClient()
{
    // Routines hold this client by reference and may be waiting on the clock or a reply, so they
    // are stopped before the members go.
    stopRoutines(this);
    closeSocket();
}

QStringList RoundClient::areaNames() const
{
    QStringList names;
    for (const RoundArea &area : m_game.areas)
        names.append(area.label);
    return names;
}

QString RoundClient::ownName() const
{
    return m_services.config.GetName();
}

QString RoundClient::ownBalance() const
{
    return money::FormatOwnBalance(m_services.config.GetWallet());
}

QUrl RoundClient::ownPicture() const
{
    const QString name = m_services.config.GetProfilePic();
    return name.isEmpty() ? QUrl() : m_services.pictures.address(Pictures::Folder::Post, name);
}

QString RoundClient::roundStatus() const
{
    // An empty text stands for no round yet; callers compare with a status such as "0" and so need
    // no check of their own.
    return m_status.game_data.isEmpty() ? QString() : m_status.game_data.first().status;
}

QString RoundClient::roundId() const
{
    return m_status.game_data.isEmpty() ? QString() : m_status.game_data.first().id;
}

int RoundClient::areaOfWinning(const QString &winning) const
{
    for (int i = 0; i < m_game.areas.size(); ++i) {
        if (m_game.areas.at(i).code == winning)
            return i;
    }
    return -1;
}

int RoundClient::botArea()
{
    return m_services.random.index(m_game.areas.size());
}

void RoundClient::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    emit ownChanged();
    connectSocket();
    if (m_game.firstChipChosen) {
        chooseChip(0);
        return;
    }
    // Chip 0 glows without being chosen, so area taps do nothing until the player picks a chip.
    m_chosen = -1;
    m_glowing = 0;
    emit chipChanged();
}

void RoundClient::connectSocket()
{
    // Assigning destroys any manager still held on the spot, so closeSocket has to come first when
    // one exists, as resume does.
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(m_game.nameSpace);
    connect(socket, &SocketNamespace::connected, this, [this](const QString &sid) {
        qCDebug(lcRound).noquote() << QStringLiteral("connected ") + sid;
        onConnected();
    });
    connect(socket, &SocketNamespace::disconnected, this, [this] { onDisconnected(); });
    socket->onText(m_game.timerEvent, [this](const QByteArray &text) { onTimer(textbound::fromUtf8(text)); });
    socket->onText(m_game.statusEvent, [this](const QByteArray &text) { onStatus(text); });
    // The game's own events are bound before open, so that no message can arrive without its
    // handler.
    bindEvents(*socket);
    m_manager->open();
}

void RoundClient::closeSocket()
{
    if (!m_manager)
        return;
    m_manager->close();
    // The old manager may be inside one of its own callbacks.
    m_manager.release()->deleteLater();
}

void RoundClient::onConnected()
{
    m_invoke = true;
    GetTimer();
}

void RoundClient::GetTimer()
{
    // The request is the timer event itself, with its own name as the payload.
    if (m_manager)
        m_manager->socket(m_game.nameSpace)->emitEvent(m_game.timerEvent, QJsonValue(m_game.timerEvent));
}

void RoundClient::onTimer(const QString &text)
{
    m_online = false;
    emit onlineChanged();
    setTimer(text);
}

void RoundClient::setTimer(const QString &text)
{
    if (m_timertext == text)
        return;
    m_timertext = text;
    emit timerChanged();
}

// The game's own toast. A new message restarts the time, so that
// it is never cut short by the one before.
void RoundClient::showtoastmessage(const QString &message)
{
    // The shared toast has its own display, so toastText and toastShown stay as they are in that
    // case.
    if (m_game.sharedToast) {
        m_services.toasts.show(message, m_game.toastMs);
        return;
    }
    m_toastText = textbound::cut(message, textbound::Line);
    m_toastShown = true;
    emit toastChanged();
    showtoastimage(*this, ++m_toastSerial);
}

Routine RoundClient::showtoastimage(RoundClient &self, int serial)
{
    co_await self.m_services.clock.sleep(self.m_game.toastMs);
    // With toastMs at 3000, a message at 0 ms and another at 1000 ms, the first routine wakes at
    // 3000 with serial 1 against 2 and leaves; the second hides the toast at 4000.
    if (serial != self.m_toastSerial)
        co_return;
    self.m_toastShown = false;
    emit self.toastChanged();
}

// The toggle on means muted.
void RoundClient::changesound(bool muted)
{
    m_services.sound.ToggleSound(muted);
}

void RoundClient::stopLoops()
{
    ++m_loopGeneration;
}

void RoundClient::pause()
{
    // The socket stays open while paused; it is replaced only on resume.
    stopLoops();
}

void RoundClient::resume()
{
    // Cleared before the new connection is made; it is set again by onConnected or by
    // invokefortime after two seconds, whichever comes first.
    m_invoke = false;
    stopLoops();
    closeSocket();
    connectSocket();
    // Asks at once on the new manager; onConnected asks again when the connection stands.
    GetTimer();
    m_reconnected = true;
    invokefortime(*this);
}

Routine RoundClient::invokefortime(RoundClient &self)
{
    co_await self.m_services.clock.sleep(1000);
    co_await self.m_services.clock.sleep(1000);
    self.m_invoke = true;
}

void RoundClient::Disconnect()
{
    // Closed before the next scene opens, so this client hears no more events while the change is
    // under way.
    closeSocket();
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

void RoundClient::openAddCash()
{
    // A setting other than 1 or 0 opens no panel.
    if (m_services.config.settings().addchip == 1)
        m_services.panels.open(QStringLiteral("AddCash"));
    else if (m_services.config.settings().addchip == 0)
        m_services.panels.open(QStringLiteral("AgentCashier"), {{QStringLiteral("request"), 1}});
}
