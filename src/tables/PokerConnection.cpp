#include "PokerGameSocketManager.h"

#include "Json.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPoker, "cardroom.poker")

namespace {
const QString Namespace = QStringLiteral("/poker");
const QString Home = QStringLiteral("DODAvudEduz");
} // namespace

PokerGameSocketManager::PokerGameSocketManager(Services &services, const PokerData &choice, QObject *parent)
    : Scene(parent), m_services(services), m_choice(choice), m_middle(5)
{
    connect(&m_services.sound, &NewAudioManager::changed, this, &PokerGameSocketManager::audioChanged);
}

PokerGameSocketManager::~PokerGameSocketManager()
{
    stopRoutines(this);
    // The connection goes with the screen.
    if (m_manager) {
        m_manager->close();
        m_manager.release()->deleteLater();
    }
}

void PokerGameSocketManager::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    drawSeats();
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(Namespace);
    connect(socket, &SocketNamespace::connected, this, [this] { onConnected(); });
    connect(socket, &SocketNamespace::disconnected, this, [this] { onDisconnected(); });
    connect(socket, &SocketNamespace::connectError, this, [this] { onDisconnected(); });
    socket->onText(QStringLiteral("table-users"), [this](const QString &t) { onTableUsers(t); });
    socket->onText(QStringLiteral("start-game"), [this](const QString &t) { onStartGame(t); });
    socket->onText(QStringLiteral("trigger"), [this](const QString &t) { onTrigger(t); });
    socket->onText(QStringLiteral("poker_timer"), [this](const QString &t) { onTimer(t); });
    socket->onText(QStringLiteral("leave-table"), [this](const QString &t) { onLeave(t); });
    socket->onText(QStringLiteral("chaal"), [](const QString &t) { qCDebug(lcPoker).noquote() << "chaal" << t; });
    socket->onText(QStringLiteral("pack-game"), [](const QString &t) { qCDebug(lcPoker).noquote() << "pack" << t; });
    m_manager->open();
}

void PokerGameSocketManager::emitEvent(const QString &event, QJsonObject payload)
{
    payload.insert(QStringLiteral("user_id"), m_services.config.GetId());
    payload.insert(QStringLiteral("token"), m_services.config.GetToken());
    if (m_manager)
        m_manager->socket(Namespace)->emitEvent(event, payload);
}

void PokerGameSocketManager::onConnected()
{
    m_connected = true;
    emitEvent(QStringLiteral("table-users"), {{QStringLiteral("blind_1"), m_choice.Blind1_Value}});
}

void PokerGameSocketManager::onDisconnected()
{
    m_connected = false;
    qCInfo(lcPoker) << "the poker table's connection is down";
}

void PokerGameSocketManager::onTableUsers(const QString &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text.toUtf8());
    if (!reply) {
        qCWarning(lcPoker) << "a table-users reply that cannot be read";
        return;
    }
    if (reply->code == 406) {
        m_services.toasts.show(reply->message, 3000, QStringLiteral("win"));
        homeAfter(*this);
        return;
    }
    if (!reply->table_data.isEmpty())
        m_tableId = reply->table_data.first().poker_table_id;
}

// A start the server refused leaves the table free to count down again.
void PokerGameSocketManager::onStartGame(const QString &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text.toUtf8());
    if (reply && reply->code != 200 && m_status.game_status != 1) {
        m_gamestart = false;
        m_betsShown = false;
        afterGame();
    }
}

void PokerGameSocketManager::onTrigger(const QString &text)
{
    if (text != QLatin1String("call_status"))
        m_gameID = text;
    requestStatus(*this, ++m_requests);
}

void PokerGameSocketManager::onTimer(const QString &text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok)
        return;
    m_chaaltimer = seconds;
    emit timerChanged();
}

void PokerGameSocketManager::onLeave(const QString &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text.toUtf8());
    if (reply && reply->code == 200)
        home();
}

void PokerGameSocketManager::CALL_Leave_table()
{
    emitEvent(QStringLiteral("leave-table"));
    // Without a connection no answer can come: the player goes home at once.
    if (!m_connected)
        home();
}

void PokerGameSocketManager::home()
{
    if (m_leaving)
        return;
    m_leaving = true;
    if (m_manager)
        m_manager->close();
    m_services.scenes.open(Home);
}

Routine PokerGameSocketManager::homeAfter(PokerGameSocketManager &self)
{
    co_await self.m_services.clock.sleep(3000);
    self.home();
}

// Replies may overtake each other: one older than the last applied is dropped.
Routine PokerGameSocketManager::requestStatus(PokerGameSocketManager &self, int request)
{
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("poker_table_id"), self.m_tableId)
        .add(QStringLiteral("game_id"), self.m_gameID)
        .add(QStringLiteral("token"), s.config.GetToken());
    const auto reply = co_await s.api.post<PokerGameData>(QStringLiteral("api/poker/status"), form);
    if (!reply) {
        qCWarning(lcPoker).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (request < self.m_applied)
        co_return;
    self.m_applied = request;
    self.onStatus(*reply);
}
