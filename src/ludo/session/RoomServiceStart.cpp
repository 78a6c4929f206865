/*
 * Takes a room from waiting to the open board. WaitForNewPlayer() leads by timer to LoadBots() and
 * AddBots(), each bot goes through PlayerJoined() like a person, and the full table ends in
 * StartGame() and LoadGameScene(). The master drives these steps and raises events, on which the
 * other devices run the same methods. Timers are kept in m_botStart and m_scheduled, so that
 * cancelScheduled() can stop them all.
 */
#include "RoomServiceManager.h"

#include "Services.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoRooms)

// When a room starts: a random room waits 5 s after each arrival, then its
// master closes it and bots fill the empty seats on every device; a full room
// opens the board 3 s later, on the master and through an event everywhere.
namespace ludo {

namespace {
constexpr qint64 waitForPlayers = 5000;
constexpr qint64 closeToBots = 3000;
constexpr qint64 fullToStart = 3000;

const QStringList &botNames()
{
    static const QStringList names = {QStringLiteral("Aarav"), QStringLiteral("Priya"), QStringLiteral("Kabir"),
        QStringLiteral("Meera"), QStringLiteral("Rohan"), QStringLiteral("Ananya"), QStringLiteral("Vikram"),
        QStringLiteral("Ishita"), QStringLiteral("Arjun"), QStringLiteral("Saanvi"), QStringLiteral("Dev"),
        QStringLiteral("Tara")};
    return names;
}
} // namespace

void RoomServiceManager::WaitForNewPlayer()
{
    if (!m_rooms.isMaster() || m_match.type == GameType::Private)
        return;
    // The old ticket goes first, so a repeated call restarts the 5 s instead of running two
    // countdowns.
    m_services.clock.cancel(m_botStart);
    m_botStart = m_services.clock.schedule(waitForPlayers, this, [this] {
        m_botStart = 0;
        StartGameWithBots();
    });
}

void RoomServiceManager::StartGameWithBots()
{
    // Checked again, since the master may have changed during the wait.
    if (!m_rooms.isMaster()) {
        qCDebug(lcLudoRooms) << "Not Master client";
        return;
    }
    if (m_rooms.room().players.size() < m_match.requiredPlayers)
        LoadBots();
}

void RoomServiceManager::LoadBots()
{
    qCDebug(lcLudoRooms) << "Close room - add bots";
    m_rooms.closeAndHide();
    // The master gives people already on their way 3 s more. The others are called by its AddBots
    // event, which is raised after that pause, so they go on at once.
    if (m_rooms.isMaster())
        m_scheduled.append(m_services.clock.schedule(closeToBots, this, [this] { AddBots(); }));
    else
        AddBots();
}

void RoomServiceManager::AddBots()
{
    // Someone may have taken the last seat during the pause; then no bots are needed.
    if (m_rooms.room().players.size() >= m_match.requiredPlayers)
        return;
    if (m_rooms.isMaster())
        m_rooms.raise(wire::AddBots, wire::Content::none());
    // Distinct names, each device its own draw.
    QStringList pool = botNames();
    QStringList names;
    for (int i = 0; i < m_match.requiredPlayers - 1 && !pool.isEmpty(); ++i)
        names.append(pool.takeAt(m_services.random.index(pool.size())));
    // Seats are spaced so that they fill in order: seat 0 after 0 to 900 ms, seat 1 after 1000 to
    // 1900, seat 2 after 2000 to 2900. A seat held by a person is passed over and its drawn name
    // goes unused.
    for (int k = 0; k < m_match.requiredPlayers - 1; ++k) {
        if (m_match.opponents.all().value(k).filled)
            continue;
        const qint64 delay = 1000 * k + m_services.random.below(0, 901);
        const QString name = names.value(k);
        m_scheduled.append(m_services.clock.schedule(delay, this, [this, k, name] { botArrives(k, name); }));
    }
}

void RoomServiceManager::botArrives(int slot, const QString &name)
{
    if (!m_match.opponents.addBot(slot, name))
        return;
    m_match.opponentAvatars[slot] = botAvatar();
    qCDebug(lcLudoRooms).noquote() << QStringLiteral("Name: ") + name;
    PlayerJoined(slot, m_match.opponents.all().at(slot).id);
}

void RoomServiceManager::StartGame()
{
    m_rooms.closeAndHide();
    m_services.clock.cancel(std::exchange(m_botStart, 0));
    m_scheduled.append(m_services.clock.schedule(fullToStart, this, [this] { startGameScene(); }));
}

void RoomServiceManager::startGameScene()
{
    const bool isPrivate = m_match.type == GameType::Private;
    // The count is looked at again, because someone may have left in the 3 s since StartGame(). A
    // random table that is short goes back to waiting; a private one starts with whoever is there.
    if (m_match.currentPlayersCount >= m_match.requiredPlayers || isPrivate) {
        LoadGameScene();
        m_rooms.raise(isPrivate ? wire::StartPrivate : wire::StartRandom, wire::Content::none());
    } else if (m_rooms.isMaster()) {
        WaitForNewPlayer();
    }
}

void RoomServiceManager::LoadGameScene()
{
    // The board can be asked for both by this device's timer and by an event, so only the first
    // request opens it.
    if (m_match.gameSceneStarted)
        return;
    m_match.gameSceneStarted = true;
    m_match.roomName = m_rooms.room().name;
    m_matching = false;
    emit matchingChanged();
    m_services.scenes.open(QStringLiteral("GameScene"));
}

void RoomServiceManager::onEvent(int code, const wire::Content &, int sender)
{
    qCDebug(lcLudoRooms) << "Received event:" << code << "Sender ID:" << sender;
    // Only the room's master starts the board or brings the bots.
    const bool fromMaster = sender == m_rooms.room().master;
    switch (code) {
    case wire::StartPrivate:
    case wire::StartRandom:
        if (fromMaster)
            LoadGameScene();
        break;
    case wire::AddBots:
        // The master has its own bots scheduled already when it raises this, so its own event must
        // not start a second round.
        if (fromMaster && sender != m_rooms.room().actor)
            LoadBots();
        break;
    case wire::BoardReady: ++m_match.readyPlayersCount; break;
    default: break;
    }
}

void RoomServiceManager::cancelScheduled()
{
    // Both fields are emptied as they are read, so no cancelled ticket stays behind.
    m_services.clock.cancel(std::exchange(m_botStart, 0));
    for (const Clock::Ticket ticket : std::exchange(m_scheduled, {}))
        m_services.clock.cancel(ticket);
}

} // namespace ludo
