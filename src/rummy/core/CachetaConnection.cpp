/*
 * Ties a rummy table to its server: it connects, asks for a seat, hands the server's events to
 * their handlers and sends the player's moves as JSON texts with the user's id and token. enter()
 * shows the own seat and then opens the socket; each connection, a renewed one too, runs
 * onConnected(), which asks for the table again. Moves reach it from the hand through the
 * HandTable calls and go out through emitEvent(). Leaving is timed by a coroutine, so that it does
 * not depend on the server's reply.
 */
#include "CachetaConnection.h"

#include "TextBound.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRummy, "cardroom.rummy")

CachetaConnection::CachetaConnection(
    Services &services, const RummyScriptable &choice, RummyVariant variant, bool sixSeats, QObject *parent)
    : Scene(parent),
      m_services(services),
      m_choice(choice),
      m_variant(std::move(variant)),
      m_seatCount(!sixSeats && choice.no_of_players == QLatin1String("2") ? 2 : Seats)
{
    // The rules come from m_variant, as the parameter has been moved from by now. The hand keeps
    // its link to the table through *this.
    m_hand = std::make_unique<GameManager>(services.clock, *this, m_variant.rules, m_variant.hand);
    m_countdownTime = m_variant.countdownStart;
    // Every one of the Seats places gets its hooks, also at a table for two. They take `i` by
    // value, since they outlive the loop.
    for (int i = 0; i < Seats; ++i) {
        ChaalSlider::Hooks hooks;
        hooks.seconds = [this] { return m_chaaltimer; };
        hooks.hints = [this](bool on) { m_hand->showHints(on); };
        hooks.discardFlight = [this, i] {
            m_services.sound.PlayClip(QStringLiteral("card"));
            emit flight(QStringLiteral("seat%1").arg(i), QStringLiteral("pile"));
        };
        hooks.handSize = [this] { return m_hand->hand().size(); };
        hooks.timeOut = [this] { m_hand->timeOut(); };
        m_seat[i].timer = ChaalSlider(std::move(hooks));
    }
    // Only seat 0 is marked as the player's own.
    m_seat[0].timer.own = true;
    connect(&m_services.sound, &NewAudioManager::changed, this, &CachetaConnection::audioChanged);
}

CachetaConnection::~CachetaConnection()
{
    // The routines hold a reference to this scene, so they are stopped before the members they use
    // go.
    stopRoutines(this);
    if (m_manager) {
        // Uses the payload prepared in connectSocket(), so nothing is asked of the configuration
        // here.
        if (m_variant.emitLeaveOnClose)
            m_manager->socket(m_variant.nameSpace)->emitJson(QStringLiteral("leave-table"), m_leavePayload);
        m_manager->close();
        // The deletion waits for the event loop, so a destructor reached from one of the manager's
        // handlers does not delete it under its caller.
        m_manager.release()->deleteLater();
    }
}

QString CachetaConnection::tableId() const
{
    // Empty until a reply has brought a table; otherwise the first entry's id.
    return m_socketResponse.table_data.isEmpty() ? QString() : m_socketResponse.table_data.first().table_id;
}

void CachetaConnection::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    ownSeat();
    publishSeats();
    connectSocket();
}

void CachetaConnection::connectSocket()
{
    // The services may be gone by the time the scene is.
    m_leavePayload = json::recordText(seatOnly());
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(m_variant.nameSpace);
    connect(socket, &SocketNamespace::connected, this, [this] { onConnected(); });
    connect(socket, &SocketNamespace::disconnected, this, &CachetaConnection::onLinkLost);
    // Only some variants treat a refused connection like a lost one.
    if (m_variant.refusedLinkShown)
        connect(socket, &SocketNamespace::connectError, this, &CachetaConnection::onLinkLost);
    socket->onText(QStringLiteral("get-table"), [this](const QByteArray &t) { onGetTable(t); });
    socket->onText(QStringLiteral("my-card"), [this](const QByteArray &t) { onMyCard(t); });
    // Cards from the deck and from the pile share one handler; the flag tells it which of the two.
    socket->onText(QStringLiteral("get-card"), [this](const QByteArray &t) { onGetCard(t, false); });
    socket->onText(QStringLiteral("get-drop-card"), [this](const QByteArray &t) { onGetCard(t, true); });
    socket->onText(QStringLiteral("drop-card"), [this](const QByteArray &t) { onDropCard(t); });
    socket->onText(QStringLiteral("trigger"), [this](const QByteArray &t) { onTrigger(textbound::fromUtf8(t)); });
    socket->onText(QStringLiteral("start-game"), [this](const QByteArray &t) { onStartGame(t); });
    socket->onText(QStringLiteral("rummy_timer"), [this](const QByteArray &t) { onTimer(textbound::fromUtf8(t)); });
    if (m_variant.byTournament) {
        // Sent as a number, which the socket layer hands over as text.
        socket->onText(QStringLiteral("tournament_start_time"),
            [this](const QByteArray &t) { OnTurnamentTimer(textbound::fromUtf8(t)); });
    }
    // The event opens the home scene whether or not this player asked to leave; its content is not
    // read.
    socket->onText(
        QStringLiteral("leave-table"), [this](const QByteArray &) { m_services.scenes.open(m_variant.home); });
    // Opened last, when the handlers are in place, so that no event can come before them.
    m_manager->open();
}

void CachetaConnection::emitEvent(const QString &event, const QString &payload)
{
    // Until connectSocket() has run there is no manager, and the event is dropped.
    if (m_manager)
        m_manager->socket(m_variant.nameSpace)->emitJson(event, payload);
}

basicID CachetaConnection::basic() const
{
    return {m_services.config.GetId(), m_services.config.GetToken()};
}

TabbleData CachetaConnection::seatOnly() const
{
    // The three fields left empty are for onConnected(), which fills in either the tournament or
    // the number of players and the boot value.
    return {m_services.config.GetId(), m_services.config.GetToken(), {}, {}, {}};
}

QString CachetaConnection::packed() const
{
    // The groups are read at the moment of the call, so the server gets the hand as it is arranged
    // then.
    return json::recordText(
        GamePackData{m_services.config.GetId(), m_services.config.GetToken(), m_hand->groupsText()});
}

void CachetaConnection::onConnected()
{
    // The first connection makes this 1, which leaves 0 free to mean "none" in m_dropLostOn.
    ++m_link;
    m_connectiontext.clear();
    emit tableChanged();
    TabbleData seat = seatOnly();
    // A tournament table is asked for by the tournament's id, any other by the choices made before
    // entering.
    if (m_variant.byTournament) {
        seat.tournament_id = m_services.config.GetTournament_ID();
    } else {
        seat.no_of_players = m_choice.no_of_players;
        seat.boot_value = m_choice.boot_value;
    }
    emitEvent(QStringLiteral("get-table"), json::recordText(seat));
}

void CachetaConnection::askCard()
{
    emitEvent(QStringLiteral("get-card"), json::recordText(basic()));
}
void CachetaConnection::askPileCard()
{
    emitEvent(QStringLiteral("get-drop-card"), json::recordText(basic()));
}

void CachetaConnection::dropCard(const QString &id)
{
    // Counted from the last status before the drop is sent. The pile may already hold an equal
    // card, so finding one there later would not show that this drop arrived; a count does. With
    // one "RP5" on the pile, dropping "rp5" records 1.
    m_dropPileCopies = 0;
    for (const DropCard &card : m_last.drop_card)
        m_dropPileCopies += card.card.compare(id, Qt::CaseInsensitive) == 0 ? 1 : 0;
    const GameCardDropData payload{
        id.toUpper(), m_services.config.GetId(), m_services.config.GetToken(), m_hand->groupsText()};
    emitEvent(QStringLiteral("drop-card"), json::recordText(payload));
}

void CachetaConnection::declare(bool correct)
{
    // Set for a wrong declaration as well, and before the event goes out.
    m_declared = true;
    emitEvent(correct ? QStringLiteral("declare") : QStringLiteral("wrong-delclare"), packed());
}

void CachetaConnection::API_CALL_pack_game()
{
    emitEvent(QStringLiteral("pack-game"), packed());
}
void CachetaConnection::API_CALL_declareBack()
{
    emitEvent(QStringLiteral("declare-back"), packed());
}

void CachetaConnection::toast(const QString &message)
{
    m_services.toasts.show(message, 3000);
}

void CachetaConnection::showpoints()
{
    // Where a round is needed, round 1 is still in play and gives the toast; at round 3 the panel
    // opens with 2 finished rounds. Other variants go by whether there are points, and pass -1 for
    // the rounds.
    if (m_variant.pointsNeedRound ? m_last.round < 2 : m_last.points.isEmpty()) {
        toast(QStringLiteral("Please play atleast one round to see the points"));
        return;
    }
    QVariantList rows;
    for (const Pointss &row : m_last.points) {
        rows.append(QVariantMap{{QStringLiteral("user_id"), row.user_id}, {QStringLiteral("name"), row.name},
            {QStringLiteral("points"), row.points}, {QStringLiteral("total_points"), row.total_points}});
    }
    // Stays empty unless the variant wants a column for each dealt player, in the order of the
    // last status.
    QStringList columns;
    if (m_variant.pointsByDealtPlayers) {
        for (const GameUser &user : m_last.game_users)
            columns.append(user.user_id);
    }
    // A row per finished round, not for the one in play.
    const int rounds = m_variant.pointsNeedRound ? m_last.round - 1 : -1;
    m_services.panels.open(QStringLiteral("RummyPoints"),
        {{QStringLiteral("points"), rows}, {QStringLiteral("cell"), m_variant.pointsCell},
            {QStringLiteral("header"), m_variant.pointsHeader}, {QStringLiteral("columns"), columns},
            {QStringLiteral("rounds"), rounds}});
}

void CachetaConnection::leave()
{
    // A second press while the first is under way neither sends the event again nor starts another
    // wait.
    if (m_leaving)
        return;
    // Must be set before leaveAfter() ends its wait, which reads it to choose between going home
    // and leaving first.
    m_leaving = true;
    emitEvent(QStringLiteral("leave-table"), json::recordText(seatOnly()));
    leaveAfter(*this, 1000);
}

// The reply to "leave-table" goes home; without one the table does not keep
// the player either.
Routine CachetaConnection::leaveAfter(CachetaConnection &self, int ms)
{
    co_await self.m_services.clock.sleep(ms);
    // Started by leave(), this finds the flag set and goes home after 1000 ms. Started without it,
    // the routine calls leave() once its wait is over, which sends the event and allows the server
    // another second.
    if (!self.m_leaving)
        self.leave();
    else
        self.m_services.scenes.open(self.m_variant.home);
}
