/*
 * Follows people into and out of the room and keeps the match record's opponents, count and
 * pictures in step. A person first takes a slot in the record; fetchOpponent() then asks the
 * server for the profile, and PlayerJoined() shows the seat once the reply or its failure is in.
 * On the master that last step also decides between waiting on and starting. Leaving the room
 * clears the timers, the record and the seats.
 */
#include "RoomServiceManager.h"

#include "LudoRecords.h"
#include "Services.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoRooms)

// Who comes into the room and who goes, and what this device knows of them.
namespace ludo {

void RoomServiceManager::onRoomCreated()
{
    m_match.roomOwner = true;
    m_match.currentPlayersCount = 1;
    setRoomCode(m_rooms.room().name);
}

void RoomServiceManager::onRoomJoined()
{
    const RoomState &room = m_rooms.room();
    // The room's creator drew these lists and the first player and put them into the room's
    // properties, so each device that reads them here works with the same values. If the lists
    // can't be read, the record keeps what it had.
    if (const auto bots = wire::readBots(room.props.value(QStringLiteral("bt")).toString())) {
        m_match.botDiceValues = bots->values;
        m_match.botDelays = bots->delays;
    }
    m_match.firstPlayerInGame = room.props.value(QStringLiteral("fp"), 0).toInt();
    // Only this device so far; PlayerJoined() adds the others one by one.
    m_match.currentPlayersCount = 1;
    // The stored code is the one of a room this device made or entered by
    // its code; a random room someone else made leaves it as it was.
    m_match.roomName = room.name;
    m_roomCode = room.name;
    m_cancelShown = privateRoom();
    emit matchingChanged();
    if (room.players.size() == 1) {
        m_match.roomOwner = true;
        WaitForNewPlayer();
    } else if (room.players.size() >= m_match.requiredPlayers) {
        m_rooms.closeAndHide();
    }
    // The flag is used up here and so counts for one join only. A device that made the room stops
    // below; later arrivals reach it through onPlayerEntered().
    const bool created = std::exchange(m_creating, false);
    if (created)
        return;
    for (const RoomPlayer &player : m_rooms.others()) {
        const int slot = m_match.opponents.add(player.actor, player.nickname, player.userId);
        if (slot >= 0)
            fetchOpponent(*this, slot, player.actor, player.userId);
    }
}

void RoomServiceManager::onPlayerEntered(const RoomPlayer &player)
{
    // An arrival stops the countdown to the bots. On the master PlayerJoined() starts it anew if
    // seats are still empty once the profile is in.
    m_services.clock.cancel(std::exchange(m_botStart, 0));
    if (m_rooms.room().players.size() >= m_match.requiredPlayers)
        m_rooms.closeAndHide();
    m_startEnabled = true;
    emit matchingChanged();
    const int slot = m_match.opponents.add(player.actor, player.nickname, player.userId);
    if (slot >= 0)
        fetchOpponent(*this, slot, player.actor, player.userId);
}

// A coroutine, so userId comes by value: the caller's player may be gone when the reply resumes
// it. A failed call or a code other than 200 still ends in PlayerJoined(), only with the default
// picture, so a missing profile doesn't hold up the start.
Routine RoomServiceManager::fetchOpponent(RoomServiceManager &self, int slot, int actor, QString userId)
{
    Services &s = self.m_services;
    s.clock.cancel(std::exchange(self.m_botStart, 0));
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId())
        .add(QStringLiteral("opponent_userid"), userId)
        .add(QStringLiteral("token"), s.config.GetToken());
    CallOptions options;
    options.logReply = false; // another player's whole record
    const auto reply =
        co_await s.api.post<LudoUserResponse>(QStringLiteral("api/Ludo/getOpponentProfile"), form, options);
    QString picture;
    if (reply && reply->code == 200 && !reply->data.isEmpty())
        picture = reply->data.first().profile_pic;
    if (reply)
        qCDebug(lcLudoRooms).noquote() << reply->code << reply->message << picture;
    // Looked up again after the wait, since the slot may now be empty or hold a bot or someone
    // else; the actor number tells a reused slot from the same one.
    const Slot &held = self.m_match.opponents.all().value(slot);
    if (!held.filled || held.bot || held.actor != actor)
        co_return; // gone while its data travelled
    // Each seat shows its own picture; a missing one the default, never the last opponent's.
    self.m_match.opponentAvatars[slot] = self.defaultAvatar();
    if (!picture.isEmpty() && Pictures::isPlainName(picture)) {
        const QString name = QStringLiteral("ludo-") + picture;
        // The picture may arrive after the manager is gone, hence the guarded pointer, or after
        // the slot has changed hands, hence the second look at the actor. The image joins the
        // shared avatars before that second check.
        QPointer<RoomServiceManager> guard(&self);
        s.pictures.fetchFresh(&self, picture, [guard, slot, actor, name](const QImage &image) {
            if (!guard || image.isNull())
                return;
            guard->m_services.pictures.avatars.insert(name, image);
            guard->m_services.pictures.touch();
            const Slot &still = guard->m_match.opponents.all().value(slot);
            if (still.filled && still.actor == actor) {
                guard->m_match.opponentAvatars[slot] = name;
                emit guard->matchingChanged();
            }
        });
    }
    self.PlayerJoined(slot, held.id);
}

void RoomServiceManager::onPlayerLeft(const RoomPlayer &player)
{
    m_match.opponentDisconnected = true;
    if (m_match.gameSceneStarted)
        return; // the board drops leavers itself
    m_startEnabled = m_rooms.room().players.size() > 1;
    const int slot = m_match.opponents.remove(player.actor);
    if (slot >= 0)
        PlayerDisconnected(slot);
    emit matchingChanged();
}

void RoomServiceManager::onMasterChanged(int actor)
{
    // When the master of a private room changes before the board opens, the guests leave and see
    // the failure notice instead of waiting on under a new master.
    if (m_matching && privateRoom() && !m_match.gameSceneStarted) {
        m_rooms.leaveRoom();
        showFailure();
        return;
    }
    // The countdown to the bots runs on the master alone, so whoever takes over has to start its
    // own.
    if (actor == m_rooms.room().actor) {
        qCDebug(lcLudoRooms) << "Im new master client";
        WaitForNewPlayer();
    }
}

void RoomServiceManager::onRoomLeft()
{
    // Timers go first, so that no bot or start fires into the emptied record.
    cancelScheduled();
    post(QStringLiteral("api/Ludo/leave_table_kelvara"), m_services.config.GetRoomCode());
    m_match.roomOwner = false;
    m_match.resetAllData();
    m_seatShown = QList<bool>(3, false);
    m_creating = false;
    emit matchingChanged();
    emit left();
}

void RoomServiceManager::PlayerJoined(int slot, const QString &id)
{
    ++m_match.currentPlayersCount;
    const Slot &held = m_match.opponents.all().value(slot);
    if (!held.filled || held.id != id)
        return;
    m_services.sound.PlayOneShort(QStringLiteral("chip"));
    m_seatShown[slot] = true;
    emit matchingChanged();
    qCDebug(lcLudoRooms) << "Current players count:" << m_match.currentPlayersCount;
    // Only the master decides how to go on; the other devices follow its events.
    if (!m_rooms.isMaster())
        return;
    if (m_match.currentPlayersCount < m_match.requiredPlayers)
        WaitForNewPlayer();
    else
        StartGame();
}

void RoomServiceManager::PlayerDisconnected(int slot)
{
    m_services.sound.PlayOneShort(QStringLiteral("lose"));
    --m_match.currentPlayersCount;
    m_match.opponentAvatars[slot].clear();
    m_seatShown[slot] = false;
    qCDebug(lcLudoRooms) << "Current players count:" << m_match.currentPlayersCount;
}

QString RoomServiceManager::defaultAvatar() const
{
    const QStringList &names = m_services.pictures.avatarname;
    return names.isEmpty() ? QString() : names.first();
}

QString RoomServiceManager::botAvatar()
{
    // Every avatar but the last one.
    const QStringList &names = m_services.pictures.avatarname;
    // With one name or none, leaving out the last would leave nothing to draw from. With four
    // names the draw gives index 0 to 2.
    if (names.size() <= 1)
        return defaultAvatar();
    return names.at(m_services.random.below(0, int(names.size()) - 1));
}

} // namespace ludo
