/*
 * Holds what the matching screen draws and answers its buttons. MatchPlayer() resets the screen
 * for a new search, seats() builds the rows from the match record and m_seatShown, and changes are
 * announced through matchingChanged. The private start asks the server first and then goes on to
 * StartGame(), while a cancel either leaves at once or waits a moment, depending on the kind of
 * room.
 */
#include "RoomServiceManager.h"

#include "Records.h"
#include "Services.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoRooms)

// The matching screen's state: seats that fill, the room code, the owner's
// start and the cancel.
namespace ludo {

void RoomServiceManager::MatchPlayer()
{
    m_startEnabled = false;
    // creator() reads the match type and joinedById, so both must be set before this call.
    const bool creating = creator();
    qCDebug(lcLudoRooms) << (creating ? "Timeout infinity" : "Timeout 0.2s");
    m_rooms.setBackgroundTimeout(creating ? 300 : 0.2);
    // A private table counts as four here. The size of a random room and the number of seats in
    // use follow from this value.
    m_match.requiredPlayers = m_match.type == GameType::TwoPlayer ? 2 : 4;
    m_roomCode = creating ? QStringLiteral("Fetching...") : QString();
    m_cancelShown = false;
    m_cancelPressed = false;
    m_failed = false;
    m_seatShown = QList<bool>(3, false);
    m_matching = true;
    emit matchingChanged();
}

QVariantList RoomServiceManager::seats() const
{
    QVariantList out;
    const bool creating = creator();
    for (int k = 0; k < 3; ++k) {
        const Slot &slot = m_match.opponents.all().value(k);
        // An opponent fills the slot on entering but is shown only after PlayerJoined(), so the
        // seat stays blank while the profile is fetched.
        const bool shown = m_seatShown.value(k) && slot.filled;
        // This device's own seat isn't in the list: two players use entry 0 alone, four use 0 to
        // 2.
        out.append(QVariantMap{{QStringLiteral("used"), k < m_match.requiredPlayers - 1},
            {QStringLiteral("shown"), shown}, {QStringLiteral("name"), shown ? slot.name : QString()},
            {QStringLiteral("avatar"), shown ? m_match.opponentAvatars.value(k) : QString()},
            {QStringLiteral("bot"), shown && slot.bot}, {QStringLiteral("invite"), creating && !shown}});
    }
    return out;
}

void RoomServiceManager::setRoomCode(const QString &code)
{
    m_match.roomName = code;
    m_roomCode = code;
    m_services.config.setText("room_code", code);
    emit matchingChanged();
}

void RoomServiceManager::showFailure()
{
    m_failed = true;
    emit matchingChanged();
}

void RoomServiceManager::closeFailure()
{
    m_failed = false;
    m_matching = false;
    emit matchingChanged();
}

QString RoomServiceManager::shareText() const
{
    const QString title = QStringLiteral("Play Ludo Kelvara");
    return title + QLatin1Char(' ') + m_roomCode + QStringLiteral("\n\n") + title + QLatin1Char(' ')
        + m_services.config.settings().BaseUrl.toString();
}

void RoomServiceManager::StartGamePrivate()
{
    if (m_startEnabled)
        startPrivate(*this);
}

Routine RoomServiceManager::startPrivate(RoomServiceManager &self)
{
    Services &s = self.m_services;
    const auto reply =
        co_await s.api.post<messageprint>(QStringLiteral("api/Ludo/start_game_kelvara"), s.api.signedIn());
    if (!reply) {
        qCDebug(lcLudoRooms).noquote() << reply.error;
        co_return;
    }
    // The room may have been left while the call was under way, so being in it is checked again.
    if (reply->code == 200 && self.m_rooms.inRoom())
        self.StartGame();
    else
        s.toasts.show(reply->message);
}

void RoomServiceManager::cancelMatching()
{
    if (privateRoom()) {
        // The owner's and the guests' cancel: out of the room and home.
        m_matching = false;
        emit matchingChanged();
        m_rooms.leaveRoom();
        m_services.scenes.open(QStringLiteral("DODAvudEduz"));
        return;
    }
    m_cancelPressed = true;
    emit matchingChanged();
    // A random search gets 3 s of grace: if another person is in the room by then, or the board
    // has started, the cancel lapses. The ticket joins m_scheduled, so leaving in another way
    // drops it too.
    m_scheduled.append(m_services.clock.schedule(3000, this, [this] {
        qCDebug(lcLudoRooms) << "Length:" << m_rooms.others().size();
        if (!m_rooms.others().isEmpty() || m_match.gameSceneStarted)
            return;
        m_rooms.leaveRoom();
        m_matching = false;
        qCDebug(lcLudoRooms) << "Timeout 2";
        m_rooms.setBackgroundTimeout(300);
        emit matchingChanged();
    }));
}

} // namespace ludo
