/*
 * Signs in to the room service, tracks whether it can take requests, and finds, makes or joins
 * rooms. Login() leads through onConnected() to the lobby, and only the lobby's answer completes
 * ready(); steps given to whenReady() before that wait in m_waiting and run then. A random search
 * that finds nothing falls back to creating a room under the same key. When the link drops, a held
 * room is rejoined, and without one lost() is emitted.
 */
#include "RoomServiceManager.h"

#include "LudoCoins.h"
#include "LudoRecords.h"
#include "Records.h"
#include "Services.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLudoRooms, "cardroom.ludo.matchmaking")

namespace ludo {

namespace {
const QString version = QStringLiteral("1.4");
constexpr double longTimeout = 300;
} // namespace

RoomServiceManager::RoomServiceManager(Services &services, RoomService &rooms, LudoMatch &match, QObject *parent)
    : QObject(parent), m_services(services), m_rooms(rooms), m_match(match)
{
    bindRooms();
    m_rooms.setBackgroundTimeout(longTimeout);
}

RoomServiceManager::~RoomServiceManager()
{
    // Routines keep a reference to this object across their waits, so they must stop before it
    // goes.
    stopRoutines(this); // its scheduled steps have it as context and go too
}

void RoomServiceManager::bindRooms()
{
    connect(&m_rooms, &RoomService::connectedToMaster, this, &RoomServiceManager::onConnected);
    connect(&m_rooms, &RoomService::lobbyJoined, this, [this] {
        qCDebug(lcLudoRooms) << "RES_Check + Joined lobby";
        m_inLobby = true;
        emit readyChanged();
        // The list is taken out before it runs: a step may queue another one, which would
        // otherwise change the list under the loop.
        const auto steps = std::exchange(m_waiting, {});
        for (const auto &step : steps)
            step();
    });
    connect(&m_rooms, &RoomService::lobbyLeft, this, [this] {
        m_inLobby = m_inMaster = false;
        emit readyChanged();
    });
    connect(&m_rooms, &RoomService::disconnected, this, &RoomServiceManager::onDisconnected);
    connect(&m_rooms, &RoomService::randomJoinFailed, this, [this] {
        // Nobody waits with these choices: this device opens the room.
        RoomOptions options;
        options.max = m_match.requiredPlayers;
        // The same key that JoinRoomAndStartGame() searches by, so the next device with these
        // choices can find this room.
        const QString key = wire::matchKey(Mode::of(m_match.mode), wire::TableType(m_match.type), m_match.payoutCoins);
        wire::BotLists bots;
        // A hundred throws of 1 to 6, drawn once here and shared through the room's properties.
        for (int i = 0; i < 100; ++i)
            bots.values.append(m_services.random.below(1, 7));
        const double playerTime = 20;
        // With a playerTime of 20 the lower bound is max(2, 1.5) = 2 and the upper one 20 * 0.125
        // = 2.5, so the delays lie between 2 and 2.5.
        for (int i = 0; i < 100; ++i)
            bots.delays.append(m_services.random.between(std::max(playerTime / 10, 1.5), playerTime * 0.125));
        options.props = {{QStringLiteral("m"), key}, {QStringLiteral("bt"), wire::writeBots(bots)},
            {QStringLiteral("fp"), m_services.random.below(0, m_match.requiredPlayers)}};
        options.listed = {QStringLiteral("m"), QStringLiteral("v")};
        qCDebug(lcLudoRooms).noquote() << QStringLiteral("Create Room: ") + key;
        // Set before the request goes out, so that onRoomJoined() can tell this device's own room
        // from one it merely enters.
        m_creating = true;
        whenReady([this, options] { m_rooms.createRoom(options); });
    });
    connect(&m_rooms, &RoomService::createFailed, this, [this](const QString &why) {
        qCWarning(lcLudoRooms) << "Failed to create room" << why;
        // Left set, the next room joined would pass for one this device made, and the people
        // already in it would not be fetched.
        m_creating = false;
    });
    connect(&m_rooms, &RoomService::joinFailed, this, [this](const QString &why) {
        qCWarning(lcLudoRooms) << "Failed to join room" << why;
        if (m_matching && privateRoom())
            showFailure();
    });
    connect(&m_rooms, &RoomService::roomCreated, this, &RoomServiceManager::onRoomCreated);
    connect(&m_rooms, &RoomService::roomJoined, this, &RoomServiceManager::onRoomJoined);
    connect(&m_rooms, &RoomService::playerEntered, this, &RoomServiceManager::onPlayerEntered);
    connect(&m_rooms, &RoomService::playerLeft, this, &RoomServiceManager::onPlayerLeft);
    connect(&m_rooms, &RoomService::masterChanged, this, &RoomServiceManager::onMasterChanged);
    connect(&m_rooms, &RoomService::roomLeft, this, &RoomServiceManager::onRoomLeft);
    connect(&m_rooms, &RoomService::eventReceived, this, &RoomServiceManager::onEvent);
}

void RoomServiceManager::Login()
{
    Configuration &config = m_services.config;
    m_match.userId = config.GetId();
    m_match.name = config.GetName();
    m_rooms.connectAs(config.GetId(), config.GetName(), config.GetToken(), version);
    m_rooms.setNickname(config.GetName());
    m_rooms.setPlayerId(config.GetId());
    // Marks a later disconnect as unwanted, so that onDisconnected() rejoins or reports it.
    m_signedIn = true;
}

void RoomServiceManager::DisconnecteFromService()
{
    cancelScheduled();
    // Steps queued before a logout must not run in the lobby of the next sign-in.
    m_waiting.clear();
    // Cleared before disconnectAll(), so that onDisconnected() takes the drop as wanted and
    // neither rejoins nor emits lost().
    m_signedIn = m_inMaster = m_inLobby = false;
    m_rooms.disconnectAll();
    m_match.resetAllData();
    m_match.roomOwner = false;
    m_matching = false;
    emit readyChanged();
    emit matchingChanged();
}

void RoomServiceManager::onConnected()
{
    qCDebug(lcLudoRooms) << "RES_Check + Connected to master";
    m_inMaster = true;
    m_rooms.joinLobby();
}

void RoomServiceManager::onDisconnected()
{
    // Read before the flags are cleared, so that readyChanged goes out only on a real change.
    const bool wasReady = ready();
    m_inMaster = m_inLobby = false;
    if (wasReady)
        emit readyChanged();
    if (!m_signedIn)
        return; // this client asked to go
    if (m_rooms.inRoom()) {
        m_rooms.rejoin(); // the held seat comes back with the link
        return;
    }
    m_signedIn = false;
    emit lost();
}

void RoomServiceManager::whenReady(std::function<void()> step)
{
    if (ready())
        step();
    else
        m_waiting.append(std::move(step));
}

void RoomServiceManager::JoinRoomAndStartGame()
{
    const QString key = wire::matchKey(Mode::of(m_match.mode), wire::TableType(m_match.type), m_match.payoutCoins);
    whenReady([this, key] { m_rooms.joinRandom({{QStringLiteral("m"), key}}); });
}

void RoomServiceManager::CreatePrivateRoom(const QString &roomName)
{
    m_match.joinedById = false;
    RoomOptions options;
    options.name = roomName;
    options.max = 4;
    options.props = {{QStringLiteral("pc"), m_match.payoutCoins}};
    // Listed, because JoinPrivateRoom() on the guest's device reads the amount from the lobby
    // before it joins.
    options.listed = {QStringLiteral("pc")};
    qCDebug(lcLudoRooms).noquote() << QStringLiteral("Private room name: ") + roomName;
    m_creating = true;
    m_rooms.createRoom(options);
}

RoomServiceManager::Entry RoomServiceManager::JoinPrivateRoom(const QString &roomName)
{
    m_match.joinedById = true;
    m_match.payoutCoins = 0;
    Entry entry = Entry::NotListed;
    for (const LobbyRoom &room : m_rooms.lobby()) {
        if (room.name != roomName)
            continue;
        bool known = false;
        const int amount = room.props.value(QStringLiteral("pc")).toInt(&known);
        // A room without a readable amount is given the largest int and refused whatever the
        // wallet holds. An equal amount is enough: a wallet of 500 enters a room of 500, one of
        // 499 gets TooPoor.
        m_match.payoutCoins = known ? amount : std::numeric_limits<int>::max();
        if (known && m_match.payoutCoins <= wallet()) {
            // Joining doesn't wait for the reply to this call. The code is stored as well, because
            // onRoomLeft() reads it back for the leave call.
            post(QStringLiteral("api/Ludo/join_table_with_code_kelvara"), roomName);
            m_services.config.setText("room_code", roomName);
            m_rooms.joinRoom(roomName);
            return Entry::Joining;
        }
        entry = Entry::TooPoor;
    }
    if (entry == Entry::NotListed)
        qCDebug(lcLudoRooms) << "no rooms!";
    return entry;
}

int RoomServiceManager::wallet() const
{
    return coins(m_services.config);
}

void RoomServiceManager::post(const QString &path, const QString &roomCode)
{
    postLogged(*this, path, roomCode);
}

Form RoomServiceManager::roomCall(const Configuration &config, const QString &roomCode)
{
    Form form;
    form.add(QStringLiteral("user_id"), config.GetId())
        .add(QStringLiteral("room_code"), roomCode)
        .add(QStringLiteral("token"), config.GetToken());
    return form;
}

// The path and the code come by value, as the coroutine may outlive the caller's strings. Nobody
// waits for its result; a failed call is only logged.
Routine RoomServiceManager::postLogged(RoomServiceManager &self, QString path, QString roomCode)
{
    Services &s = self.m_services;
    const Form form = roomCall(s.config, roomCode);
    const auto reply = co_await s.api.post<messageprint>(path, form);
    if (!reply)
        qCDebug(lcLudoRooms).noquote() << path << reply.error;
}

} // namespace ludo
