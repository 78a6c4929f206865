#include "TeenPattiSocketManager.h"

#include "Json.h"
#include "RummyRecords.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTeenPatti)

namespace {
const QString Namespace = QStringLiteral("/teenpatti");
const QString Home = QStringLiteral("DODAvudEduz");
} // namespace

TeenPattiSocketManager::TeenPattiSocketManager(Services &services, const TeenPattiData &choice, QObject *parent)
    : Scene(parent), m_services(services), m_choice(choice)
{
    connect(&m_services.sound, &NewAudioManager::changed, this, &TeenPattiSocketManager::audioChanged);
}

TeenPattiSocketManager::~TeenPattiSocketManager()
{
    stopRoutines(this);
    // The connection goes with the screen.
    if (m_manager) {
        m_manager->close();
        m_manager.release()->deleteLater();
    }
}

void TeenPattiSocketManager::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    if (!m_services.config.GetTableID().isEmpty())
        m_tableText = QStringLiteral("Table ID: ") + m_services.config.GetTableID();
    drawSeats();
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(Namespace);
    connect(socket, &SocketNamespace::connected, this, [this] { onConnected(); });
    connect(socket, &SocketNamespace::disconnected, this, [this] { onDisconnected(); });
    connect(socket, &SocketNamespace::connectError, this, [this] { onDisconnected(); });
    socket->onText(QStringLiteral("get-table"), [this](const QString &t) { onGetTable(t); });
    socket->onText(QStringLiteral("start-game"), [this](const QString &t) { onStartGame(t); });
    socket->onText(QStringLiteral("trigger"), [this](const QString &t) { onTrigger(t); });
    socket->onText(QStringLiteral("see-card"), [this](const QString &) { requestStatus(*this, ++m_requests); });
    socket->onText(QStringLiteral("timer"), [this](const QString &t) { onTimer(t); });
    socket->onText(QStringLiteral("leave-table"), [this](const QString &) { m_services.scenes.open(Home); });
    socket->onText(QStringLiteral("slide-show"), [](const QString &) {});
    m_manager->open();
}

void TeenPattiSocketManager::emitEvent(const QString &event, QJsonObject payload)
{
    payload.insert(QStringLiteral("user_id"), m_services.config.GetId());
    payload.insert(QStringLiteral("token"), m_services.config.GetToken());
    if (m_manager)
        m_manager->socket(Namespace)->emitEvent(event, payload);
}

void TeenPattiSocketManager::onConnected()
{
    m_connected = true;
    m_reconnect = false;
    emit tableChanged();
    emitEvent(QStringLiteral("get-table"), {{QStringLiteral("boot_value"), m_choice.boot_value}});
}

void TeenPattiSocketManager::onDisconnected()
{
    m_connected = false;
    m_reconnect = true;
    emit tableChanged();
}

void TeenPattiSocketManager::onGetTable(const QString &text)
{
    const auto reply = json::parse<TPApiResponse>(text.toUtf8());
    if (!reply) {
        qCWarning(lcTeenPatti) << "a get-table reply that cannot be read";
        return;
    }
    if (reply->code == 406) {
        m_services.toasts.show(reply->message, 3000);
        leaveAfter(*this);
        return;
    }
    if (reply->table_data.isEmpty() || !m_tableId.isEmpty())
        return;
    m_tableId = reply->table_data.first().table_id;
    m_tableText = QStringLiteral("Table ID: ") + m_tableId;
    emit tableChanged();
    startGameDelay(*this);
}

Routine TeenPattiSocketManager::startGameDelay(TeenPattiSocketManager &self)
{
    co_await self.m_services.clock.sleep(2000);
    self.m_waiting = true;
    emit self.tableChanged();
    co_await self.m_services.clock.sleep(5000);
    self.m_waiting = false;
    emit self.tableChanged();
    self.emitEvent(QStringLiteral("start-game"));
}

void TeenPattiSocketManager::onStartGame(const QString &text)
{
    m_waiting = false;
    emit tableChanged();
    const auto reply = json::parse<GameResponse>(text.toUtf8());
    if (reply && reply->code != 200)
        m_services.toasts.show(reply->message, 3000);
}

void TeenPattiSocketManager::onTrigger(const QString &text)
{
    if (text != QLatin1String("call_status"))
        m_gameID = text;
    requestStatus(*this, ++m_requests);
}

void TeenPattiSocketManager::onTimer(const QString &text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok)
        return;
    m_chaaltimer = seconds;
    emit timerChanged();
}

// Replies may overtake each other: one older than the last applied is dropped.
Routine TeenPattiSocketManager::requestStatus(TeenPattiSocketManager &self, int request)
{
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("table_id"), self.m_tableId)
        .add(QStringLiteral("game_id"), self.m_gameID)
        .add(QStringLiteral("token"), s.config.GetToken());
    const auto reply = co_await s.api.post<TPGameResponseData>(QStringLiteral("api/game/status"), form);
    if (!reply) {
        qCWarning(lcTeenPatti).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (request < self.m_applied)
        co_return;
    self.m_applied = request;
    self.onStatus(*reply);
}

void TeenPattiSocketManager::Chaal()
{
    emitEvent(QStringLiteral("chaal"), {{QStringLiteral("plus"), QString::number(m_value)}});
    m_value = 0;
    m_panelShown = false;
    emit tableChanged();
}

void TeenPattiSocketManager::CALL_Pack()
{
    emitEvent(QStringLiteral("pack-game"), {{QStringLiteral("timeout"), QStringLiteral("0")}});
}

void TeenPattiSocketManager::SeeGame()
{
    emitEvent(QStringLiteral("see-card"));
}

void TeenPattiSocketManager::ShowGame()
{
    emitEvent(QStringLiteral("show-game"));
}

void TeenPattiSocketManager::GameSideShow()
{
    emitEvent(QStringLiteral("slide-show"), {{QStringLiteral("prev_user_id"), QString()}});
}

void TeenPattiSocketManager::answerSideShow(bool accept)
{
    if (m_sideShowId.isEmpty())
        return;
    emitEvent(QStringLiteral("do-slide-show"),
        {{QStringLiteral("slide_id"), m_sideShowId},
            {QStringLiteral("type"), accept ? QStringLiteral("1") : QStringLiteral("0")}});
    m_answeredSideShow = m_sideShowId;
    m_sideShowId.clear();
    emit tableChanged();
}

void TeenPattiSocketManager::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    Configuration &config = m_services.config;
    config.setText("create", {});
    config.setText("join", {});
    emitEvent(QStringLiteral("leave-table"));
    config.setText("table_id", {});
    config.save();
    // Without a connection no answer can come: the player goes home at once.
    if (!m_connected)
        m_services.scenes.open(Home);
}

Routine TeenPattiSocketManager::leaveAfter(TeenPattiSocketManager &self)
{
    co_await self.m_services.clock.sleep(1500);
    self.leave();
}
