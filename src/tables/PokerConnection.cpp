/*
 * Ties the table to its session: it subscribes to the server's events, opens the connection and
 * takes the player home again. Full statuses go on to onStatus(), while the smaller replies here
 * set the table id, undo a refused start or confirm a leave. The ways out, whether a refusal at
 * the door, a confirmed leave or a lost seat, end in home(), which acts once.
 */
#include "PokerGameSocketManager.h"

#include "Json.h"
#include "LogFilter.h"

#include <QLoggingCategory>

// Defined here once; the other poker sources only declare it, as a second definition would clash
// at link time.
Q_LOGGING_CATEGORY(lcPoker, "cardroom.poker")

namespace {
const QString Home = QStringLiteral("DODAvudEduz");
} // namespace

PokerGameSocketManager::PokerGameSocketManager(Services &services, const PokerData &choice, QObject *parent)
    : Scene(parent),
      m_services(services),
      m_choice(choice),
      m_session(services,
          {QStringLiteral("/poker"), QStringLiteral("table-users"), QStringLiteral("blind_1"),
              QStringLiteral("poker_timer"), QStringLiteral("api/poker/status"), QStringLiteral("poker_table_id")}),
      m_middle(5)
{
    connect(&m_services.sound, &NewAudioManager::changed, this, &PokerGameSocketManager::audioChanged);
    connect(&m_session, &TableSession::timerChanged, this, &PokerGameSocketManager::timerChanged);
    // A status that cannot be parsed is dropped, so the table keeps its last good state.
    connect(&m_session, &TableSession::statusReady, this, [this](const QByteArray &reply) {
        if (const auto status = json::parse<PokerGameData>(reply))
            onStatus(*status);
    });
    connect(&m_session, &TableSession::connectionChanged, this, [](bool up) {
        if (!up)
            qCInfo(lcPoker) << "the poker table's connection is down";
    });
}

PokerGameSocketManager::~PokerGameSocketManager()
{
    // The routines hold a reference to this table across their sleeps, so none may resume after it
    // is gone.
    stopRoutines(this);
}

void PokerGameSocketManager::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    // No status has come yet, so this draws the player's own seat from the stored profile.
    drawSeats();
    // Handlers are registered before open(), so that the first reply already finds them.
    m_session.on(QStringLiteral("table-users"), [this](const QByteArray &t) { onTableUsers(t); });
    m_session.on(QStringLiteral("start-game"), [this](const QByteArray &t) { onStartGame(t); });
    m_session.on(QStringLiteral("leave-table"), [this](const QByteArray &t) { onLeave(t); });
    m_session.on(QStringLiteral("chaal"),
        [](const QByteArray &t) { qCDebug(lcPoker).noquote() << "chaal" << logfilter::excerpt(t); });
    m_session.on(QStringLiteral("pack-game"),
        [](const QByteArray &t) { qCDebug(lcPoker).noquote() << "pack" << logfilter::excerpt(t); });
    m_session.open(m_choice.Blind1_Value);
}

void PokerGameSocketManager::emitEvent(const QString &event, json::Fields fields)
{
    m_session.emitEvent(event, std::move(fields));
}

void PokerGameSocketManager::onTableUsers(const QByteArray &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text);
    if (!reply) {
        qCWarning(lcPoker) << "a table-users reply that cannot be read";
        return;
    }
    // The refusal's message is given the same 3000 ms that homeAfter() waits before it leaves.
    if (reply->code == 406) {
        m_services.toasts.show(reply->message, 3000, QStringLiteral("win"));
        homeAfter(*this);
        return;
    }
    if (!reply->table_data.isEmpty())
        m_session.tableId = reply->table_data.first().poker_table_id;
}

// A start the server refused leaves the table free to count down again.
void PokerGameSocketManager::onStartGame(const QByteArray &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text);
    // A refusal counts only while no game runs: if the last status already says 1, the flags must
    // stay or the running game would be treated as not begun.
    if (reply && reply->code != 200 && m_status.game_status != 1) {
        m_gamestart = false;
        m_betsShown = false;
        afterGame();
    }
}

void PokerGameSocketManager::onLeave(const QByteArray &text)
{
    const auto reply = json::parse<PokerJoinTableResponse>(text);
    if (reply && reply->code == 200)
        home();
}

void PokerGameSocketManager::CALL_Leave_table()
{
    // The way home normally waits for onLeave() to see code 200.
    emitEvent(QStringLiteral("leave-table"));
    // Without a connection no answer can come: the player goes home at once.
    if (!m_session.connected())
        home();
}

void PokerGameSocketManager::home()
{
    // Several paths can arrive here, such as a leave during homeAfter()'s wait; the flag lets the
    // first one close the session and change the scene.
    if (m_leaving)
        return;
    m_leaving = true;
    m_session.close();
    m_services.scenes.open(Home);
}

Routine PokerGameSocketManager::homeAfter(PokerGameSocketManager &self)
{
    co_await self.m_services.clock.sleep(3000);
    self.home();
}
