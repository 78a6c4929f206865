/*
 * Connects the full teen patti table to its session: it binds the server's events, sends the
 * player's moves and handles entering and leaving. enter() registers the handlers and opens the
 * session; the first get-table answer with a table sets the id and starts the countdown that ends
 * in start-game. Moves go out through emitEvent, where the session adds the player's id and token.
 * Leaving by the turn timer or after a refusal ends in leave(), which acts once.
 */
#include "TeenPattiSocketManager.h"

#include "Json.h"
#include "RummyRecords.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTeenPatti)

namespace {
const QString Home = QStringLiteral("DODAvudEduz");
} // namespace

namespace {

// The seconds come from the server; the tick and the leave from the timer's
// own count of the turn.
ChaalSlider::Hooks ownTimerHooks(TeenPattiSocketManager &table)
{
    ChaalSlider::Hooks hooks;
    hooks.seconds = [&table] { return table.chaaltimer(); };
    hooks.tick = [&table] { table.playTick(); };
    hooks.leave = [&table] { table.leave(); };
    return hooks;
}

} // namespace

TeenPattiSocketManager::TeenPattiSocketManager(Services &services, const TeenPattiData &choice, QObject *parent)
    : Scene(parent),
      m_services(services),
      m_choice(choice),
      m_session(services,
          {QStringLiteral("/teenpatti"), QStringLiteral("get-table"), QStringLiteral("boot_value"),
              QStringLiteral("timer"), QStringLiteral("api/game/status"), QStringLiteral("table_id")}),
      m_ownTimer(ownTimerHooks(*this))
{
    m_ownTimer.own = true;
    m_ownTimer.enabled = true;
    connect(&m_services.sound, &NewAudioManager::changed, this, &TeenPattiSocketManager::audioChanged);
    connect(&m_session, &TableSession::timerChanged, this, &TeenPattiSocketManager::timerChanged);
    connect(&m_session, &TableSession::statusReady, this, [this](const QByteArray &reply) {
        if (const auto status = json::parse<TPGameResponseData>(reply))
            onStatus(*status);
    });
    connect(&m_session, &TableSession::connectionChanged, this, [this](bool up) { onConnection(up); });
}

TeenPattiSocketManager::~TeenPattiSocketManager()
{
    // The countdown and the delayed leave may still be asleep here, and both would go on to use
    // this object.
    stopRoutines(this);
}

void TeenPattiSocketManager::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    // A private table leaves its number in the store until the player leaves it.
    if (m_services.config.holds("table_id"))
        m_tableText = QStringLiteral("Table ID: ") + m_services.config.GetTableID();
    drawSeats();
    // All handlers are registered before the session opens, because it binds only those it knows
    // by then.
    m_session.on(QStringLiteral("get-table"), [this](const QByteArray &t) { onGetTable(t); });
    m_session.on(QStringLiteral("start-game"), [this](const QByteArray &t) { onStartGame(t); });
    // The event's own text is ignored; the whole status is fetched again instead.
    m_session.on(QStringLiteral("see-card"), [this](const QByteArray &) { m_session.requestStatus(); });
    m_session.on(QStringLiteral("leave-table"), [this](const QByteArray &) { m_services.scenes.open(Home); });
    m_session.on(QStringLiteral("slide-show"), [this](const QByteArray &) { onSideShow(); });
    m_session.open(m_choice.boot_value);
}

void TeenPattiSocketManager::emitEvent(const QString &event, json::Fields fields)
{
    m_session.emitEvent(event, std::move(fields));
}

void TeenPattiSocketManager::onConnection(bool connected)
{
    // A failed connection attempt also lands here as false, since the session treats it like a
    // lost connection.
    m_reconnect = !connected;
    emit tableChanged();
}

void TeenPattiSocketManager::onGetTable(const QByteArray &text)
{
    const auto reply = json::parse<TPApiResponse>(text);
    if (!reply) {
        qCWarning(lcTeenPatti) << "a get-table reply that cannot be read";
        return;
    }
    if (reply->code == 406) {
        m_services.toasts.show(reply->message, 3000);
        leaveAfter(*this);
        return;
    }
    // A reconnect asks for a seat again and so brings another get-table answer. Once the id is set
    // that answer is ignored, which keeps the first id and prevents a second countdown.
    if (reply->table_data.isEmpty() || !m_session.tableId.isEmpty())
        return;
    m_session.tableId = reply->table_data.first().table_id;
    m_tableText = QStringLiteral("Table ID: ") + m_session.tableId;
    emit tableChanged();
    startGameDelay(*this);
}

// The waiting notice appears after 2 seconds and goes after 7, when start-game is sent.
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

void TeenPattiSocketManager::onStartGame(const QByteArray &text)
{
    // The notice goes even when the reply cannot be read; a message is shown only for a readable
    // refusal.
    m_waiting = false;
    emit tableChanged();
    const auto reply = json::parse<GameResponse>(text);
    if (reply && reply->code != 200)
        m_services.toasts.show(reply->message, 3000);
}

void TeenPattiSocketManager::Chaal()
{
    // The empty user_id and token hold their places so that the record goes out as user_id, plus,
    // token; the session fills them in. It is sent before m_value returns to 0, because "plus" is
    // read from it.
    emitEvent(QStringLiteral("chaal"),
        {{QStringLiteral("user_id"), {}}, {QStringLiteral("plus"), QString::number(m_value)},
            {QStringLiteral("token"), {}}});
    m_value = 0;
    m_panelShown = false;
    emit tableChanged();
}

void TeenPattiSocketManager::CALL_Pack()
{
    // Names neither id nor token, so the session puts both in front of "timeout".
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
    emitEvent(QStringLiteral("slide-show"),
        {{QStringLiteral("user_id"), {}}, {QStringLiteral("prev_user_id"), {}}, {QStringLiteral("token"), {}}});
}

void TeenPattiSocketManager::answerSideShow(bool accept)
{
    if (m_sideShowId.isEmpty())
        return;
    emitEvent(QStringLiteral("do-slide-show"),
        {{QStringLiteral("slide_id"), m_sideShowId},
            {QStringLiteral("type"), accept ? QStringLiteral("1") : QStringLiteral("0")}});
    // Cleared after sending, so that a second answer to the same request stops at the check above.
    m_sideShowId.clear();
    emit tableChanged();
}

// The timer's hook and leaveAfter can both call this; m_leaving keeps the second call from sending
// leave-table again. With a connection up, the scene changes only when the server's leave-table
// event arrives.
void TeenPattiSocketManager::leave()
{
    if (m_leaving)
        return;
    m_leaving = true;
    Configuration &config = m_services.config;
    config.remove("create");
    config.remove("join");
    emitEvent(QStringLiteral("leave-table"));
    config.remove("table_id");
    config.save();
    // Without a connection no answer can come: the player goes home at once.
    if (!m_session.connected())
        m_services.scenes.open(Home);
}

// Leaves the refusal message 1.5 seconds on the table before the way out begins. If the player has
// left by then, leave() does nothing.
Routine TeenPattiSocketManager::leaveAfter(TeenPattiSocketManager &self)
{
    co_await self.m_services.clock.sleep(1500);
    self.leave();
}
