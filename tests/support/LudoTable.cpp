/*
 * Puts a signed-in client, or a player without a screen, at a ludo table by talking to the server
 * directly, with no menu taps. An app goes through enterRoom first and openBoard second, because
 * the match record is copied from the room the service is in at that moment. A Peer connects as it
 * is built, then waits for the connection and joins. A PeerBoard listens to its peer's room
 * events, applies them to its own match, and plays scripted turns whenever that match says the
 * turn is its own.
 */
#include "LudoTable.h"

#include "Client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace ludotable {

QJsonObject post(const DevServer &server, const QString &path, const QList<QPair<QString, QString>> &fields)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(server.base() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Token", server.token().toUtf8());
    QUrlQuery form;
    form.setQueryItems(fields);
    QNetworkReply *reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    // The wait runs the event loop, so timers and sockets of the test go on meanwhile. After 5
    // seconds the request is aborted, and a body that is no JSON object comes back as an empty
    // object.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        reply->abort();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

Account signUp(const DevServer &server, const QString &name, const QString &mobile)
{
    const QJsonObject otp = post(server, QStringLiteral("/api/User/send_otp"),
        {{QStringLiteral("mobile"), mobile}, {QStringLiteral("type"), QStringLiteral("register")}});
    // The code is read from the server only after send_otp has answered, and otp_id ties the
    // registration to that request; it arrives as a number and goes back as form text.
    const QJsonObject made = post(server, QStringLiteral("/api/User/register"),
        {{QStringLiteral("name"), name}, {QStringLiteral("mobile"), mobile},
            {QStringLiteral("password"), QStringLiteral("x1234567")},
            {QStringLiteral("otp_id"), QString::number(otp.value(QStringLiteral("otp_id")).toInt())},
            {QStringLiteral("otp"), server.otp()}});
    // Going through a variant gives the id as text whether the server sends it as a number or a
    // string.
    return {
        made.value(QStringLiteral("user_id")).toVariant().toString(), made.value(QStringLiteral("token")).toString()};
}

bool enterRoom(UiDriver &app, const QString &room, bool create, int max)
{
    ludo::RoomService &rooms = app.client().ludo().rooms();
    Configuration &config = app.client().config();
    // A service already connected keeps its connection, so only the room step runs.
    if (!rooms.isConnected()) {
        rooms.connectAs(config.GetId(), config.GetName(), config.GetToken(), QStringLiteral("1"));
        if (!app.waitFor([&] { return rooms.isConnected(); }, 5000))
            return false;
    }
    if (create)
        rooms.createRoom({room, max, {}, {}});
    else
        rooms.joinRoom(room);
    config.setText("room_code", room);
    return app.waitFor([&] { return rooms.inRoom(); }, 5000);
}

bool openBoard(UiDriver &app, const Table &table)
{
    ludo::LudoSession &session = app.client().ludo();
    ludo::LudoMatch &record = session.match();
    const ludo::RoomService &rooms = session.rooms();
    Configuration &config = app.client().config();
    record.mode = table.mode;
    record.type = table.type;
    record.payoutCoins = table.payout;
    record.requiredPlayers = table.required;
    record.userId = config.GetId();
    record.name = config.GetName();
    record.avatar = QStringLiteral("avatar_3.png");
    record.roomName = rooms.room().name;
    record.roomOwner = rooms.isMaster();
    // Cleared first, so that opening a second board does not pile up the players of the first.
    record.opponents.clear();
    for (const ludo::RoomPlayer &player : rooms.others())
        record.opponents.add(player.actor, player.nickname, player.userId);
    // Bots are added after the real players, to bring the table up to the required number.
    record.opponents.fillWithBots(
        table.required, {QStringLiteral("Ravi"), QStringLiteral("Meera"), QStringLiteral("Kabir")});
    record.opponentAvatars = {
        QStringLiteral("avatar_5.png"), QStringLiteral("avatar_7.png"), QStringLiteral("avatar_2.png")};
    record.botDiceValues = table.botValues;
    // One delay for each dice value, all equal to the first given delay, or 0.3 when none is
    // given: the default table yields six entries of 0.3.
    record.botDelays = QList<double>(table.botValues.size(), table.botDelays.value(0, 0.3));
    record.gameSceneStarted = true;
    app.client().scenes().open(QStringLiteral("GameScene"));
    return app.waitForScene(QStringLiteral("GameScene"));
}

Peer::Peer(const DevServer &server, const Account &account, const QString &name)
    : m_service(QUrl(server.socketBase()), m_clock, m_random)
{
    m_service.connectAs(account.id, name, account.token, QStringLiteral("1"));
}

bool Peer::waitConnected()
{
    return QTest::qWaitFor([this] { return m_service.isConnected(); }, 5000);
}

bool Peer::join(const QString &room)
{
    m_service.joinRoom(room);
    return QTest::qWaitFor([this] { return m_service.inRoom(); }, 5000);
}

PeerBoard::PeerBoard(Peer &peer, const ludo::Match &seating)
    : m_peer(peer), m_match(seating.board().mode(), seating.players(), seating.seatOfActor(peer.actor()))
{
    // m_context is the receiver and the last member declared, so it is destroyed first and takes
    // the connection and any pending timer with it before the match goes.
    QObject::connect(&peer.rooms(), &ludo::RoomService::eventReceived, &m_context,
        [this](int code, const ludo::wire::Content &content, int sender) { hear(code, content, sender); });
}

void PeerBoard::script(const QList<QList<int>> &turns)
{
    m_turns.append(turns);
    playSoon();
}

void PeerBoard::hear(int code, const ludo::wire::Content &content, int sender)
{
    namespace wire = ludo::wire;
    bool taken = false;
    if (code == wire::Rolled) {
        const auto fields = wire::numbers(content, 2);
        // The wire carries the value before the seat, while the match takes the seat first: {6, 1}
        // becomes acceptRoll(sender, 1, 6). Content that does not parse as two numbers counts as
        // refused.
        taken = fields && m_match.acceptRoll(sender, fields->at(1), fields->at(0));
    } else if (code == wire::Moved) {
        const auto fields = wire::numbers(content, 3);
        taken = fields && m_match.acceptMove(sender, fields->at(0), fields->at(1), fields->at(2)).ok;
    } else if (code == wire::TurnEnded) {
        const auto seat = wire::integer(content);
        taken = seat && m_match.acceptPass(sender, *seat);
    } else {
        // Other events do not touch the rules, so they are neither refused nor a reason to play.
        return;
    }
    if (!taken)
        m_refused.append(sender);
    // The event just applied may have handed this peer the turn.
    playSoon();
}

void PeerBoard::playSoon()
{
    // Both script() and hear() come here, and m_due keeps them from starting two timers for one
    // turn.
    if (m_due || m_turns.isEmpty() || !m_match.ownTurn())
        return;
    m_due = true;
    QTimer::singleShot(1000, &m_context, [this] {
        // Cleared before the turn is played, so that later events can schedule the next one.
        m_due = false;
        playTurn(m_turns.takeFirst());
    });
}

void PeerBoard::playTurn(const QList<int> &values)
{
    namespace wire = ludo::wire;
    const int me = m_match.myIndex();
    // With {6, 3} the 3 is rolled only if the move made with the 6 earns another roll; otherwise
    // it is dropped with the rest of this turn.
    for (int value : values) {
        const ludo::Roll roll = m_match.roll(value);
        m_peer.raise(wire::Rolled, wire::Content::numbers({value, me}));
        if (roll.passes)
            break;
        const int pawn = roll.forced >= 0 ? roll.forced : roll.legal.first();
        const ludo::Moved moved = m_match.move(pawn);
        m_peer.raise(wire::Moved, wire::Content::numbers({pawn, me, value}));
        if (!moved.again)
            break;
    }
    // The rules may already have passed the turn on after a roll or move; only a turn still held
    // is ended and announced.
    if (m_match.ownTurn()) {
        m_match.endTurn();
        m_peer.raise(wire::TurnEnded, wire::Content::integer(me));
    }
    // The callback gets the number before it is raised, so the first turn is 0.
    if (played)
        played(m_played);
    ++m_played;
}

} // namespace ludotable
