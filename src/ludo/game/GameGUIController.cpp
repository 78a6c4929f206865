/*
 * Builds the board scene, starts the match once enough players are ready and gives QML its view of
 * seats, dice and clock. enter runs setUp, which seats the players and makes m_play, then replays
 * the held events, connects the live ones and calls ready. ready compares m_ready with
 * m_requiredToStart and is tried again whenever either changes after the set-up. m_seatViews and
 * m_shown are indexed by seat exactly like the players of the match. The getters compute their
 * maps on each read, so a change shows only after the matching signal.
 */
#include "GameGUIController.h"

#include "Catalogue.h"
#include "Seats.h"

#include "Services.h"

#include <QLoggingCategory>

// Defines the category that the other board sources only declare; it must be defined exactly once
// in the program.
Q_LOGGING_CATEGORY(lcLudoBoard, "cardroom.ludo.board")

namespace ludo {

// m_play stays null until enter has run setUp, which is why the getters and taps test it.
GameGUIController::GameGUIController(LudoSession &session, Options options, QObject *parent)
    : Scene(parent), m_session(session), m_options(options)
{ }

GameGUIController::~GameGUIController()
{
    // The routines hold a reference to this controller across their sleeps and requests, so they
    // are stopped before its members go.
    stopRoutines(this);
    m_session.detachBoard();
}

// The one source of the own name: the own seat, BoardPlay and the tail of sent chat messages all
// use it, so they agree.
QString GameGUIController::ownNickname() const
{
    const RoomService &rooms = m_session.rooms();
    const QString nickname = rooms.player(rooms.room().actor).nickname;
    return nickname.isEmpty() ? m_session.match().name : nickname;
}

void GameGUIController::enter()
{
    // Has to come first, as the replay below works on m_play and the seat views.
    setUp();
    // Whatever came before the board was up goes first, in its order.
    const QList<LudoSession::Held> held = m_session.attachBoard();
    // Code 0 marks a player who left and goes to BoardPlay alone. The other events go to BoardPlay
    // first and then to takeEvent, where a ready message may already start the match in the middle
    // of the replay.
    for (const LudoSession::Held &event : held) {
        if (event.code == 0) {
            m_play->takeLeft(event.actor);
        } else {
            m_play->take(event.code, event.content, event.actor);
            takeEvent(event.code, event.content, event.actor);
        }
    }
    // Connected only after the replay, so that a live event does not overtake a held one here.
    connect(&m_session.rooms(), &RoomService::eventReceived, this, &GameGUIController::takeEvent);
    // The start no longer waits for a player who left before it.
    connect(&m_session.rooms(), &RoomService::playerLeft, this, [this](const RoomPlayer &player) {
        // Only a player seated in the match counts, and only before the start. With 3 ready of 4
        // required, the one still missing leaves, the requirement drops to 3 and the match starts.
        if (m_play->started() || m_play->match().seatOfActor(player.actor) < 0)
            return;
        --m_requiredToStart;
        ready();
    });
    emit seatsChanged();
    emit pawnsChanged();
    // No event may be due any more, for example when all opponents are bots, so the count is
    // checked once here.
    ready();
}

void GameGUIController::setUp()
{
    LudoMatch &record = m_session.match();
    RoomService &rooms = m_session.rooms();
    // A private match starts with two ready, whatever requiredPlayers says.
    m_requiredToStart = record.type == GameType::Private ? 2 : record.requiredPlayers;
    // Adds one to m_ready on the other boards; the own board is already counted by the initial
    // value 1 of m_ready.
    rooms.raise(wire::BoardReady, wire::Content::integer(0));
    if (record.roomOwner)
        rooms.raise(wire::OwnerStarted, wire::Content::none()); // the room's owner has its board up

    const Player me{ownNickname(), record.name, rooms.room().actor, 0, false};
    const QList<Player> seats = seatOrder(record.opponents.players(me));
    int myIndex = 0;
    // Found before the seats are laid out, since each corner depends on it. Bots are skipped so
    // that a bot's actor number cannot be taken for the own one.
    for (int i = 0; i < seats.size(); ++i)
        if (!seats.at(i).bot && seats.at(i).actor == me.actor)
            myIndex = i;
    Match match(Mode::of(record.mode), seats, myIndex);

    // Bots are ready at once; a human who is no longer in the room is ready
    // and gone, so that the start does not wait for them.
    for (int i = 0; i < seats.size(); ++i) {
        SeatView view;
        view.corner = seatPosition(i, myIndex, int(seats.size()));
        const Player &player = seats.at(i);
        if (i == myIndex) {
            view.avatar = record.avatar;
        } else {
            // Bots are matched by id and humans by actor. The slot number also indexes
            // opponentAvatars, where value() gives an empty text for a missing entry and the
            // default below steps in.
            for (int slot = 0; slot < record.opponents.all().size(); ++slot) {
                const Slot &s = record.opponents.all().at(slot);
                if (s.filled && s.bot == player.bot && (player.bot ? s.id == player.id : s.actor == player.actor))
                    view.avatar = record.opponentAvatars.value(slot);
            }
        }
        if (view.avatar.isEmpty())
            view.avatar = QStringLiteral("avatar_1.png");
        if (player.bot) {
            ++m_ready;
        } else if (i != myIndex && rooms.player(player.actor).actor == 0) {
            qCInfo(lcLudoBoard) << "a player of the match is no longer in the room";
            ++m_ready;
            // Must happen before the match is moved into BoardPlay. The effects wait in m_early
            // until ready hands them to start.
            m_early.merge(match.playerLeft(player.actor));
            view.left = true;
        }
        m_seatViews.append(view);
        std::array<int, PawnsPerSeat> base{};
        base.fill(InBase);
        m_shown.append(base);
    }
    const catalogue::Prizes prizes = catalogue::prizes(int(seats.size()), record.payoutCoins);
    m_firstPrize = QString::number(prizes.first);
    // A second prize of zero becomes an empty text rather than "0".
    m_secondPrize = prizes.second ? QString::number(prizes.second) : QString();

    Services &s = m_session.services();
    // match is empty of use after the move; from here on it is reached through m_play->match().
    m_play = std::make_unique<BoardPlay>(
        std::move(match), record.bots(), rooms, s.clock, s.random, ownNickname(), m_options.timing);
    wirePlay();
}

void GameGUIController::ready()
{
    // The test of started() keeps late ready messages from starting the match twice.
    if (m_play->started() || m_ready < m_requiredToStart)
        return;
    m_play->start(m_early);
    // waiting is notified by this signal too, so the waiting state ends here for QML.
    emit diceChanged();
}

// Only sends an event to the room; the fields of this controller stay as they are.
void GameGUIController::pause()
{
    m_session.rooms().raise(wire::Paused, wire::Content::integer(1));
}

void GameGUIController::resume()
{
    m_session.rooms().raise(wire::Resumed, wire::Content::integer(1));
}

QString GameGUIController::modeName() const
{
    return Mode::of(m_session.match().mode).name();
}

QVariantList GameGUIController::seats() const
{
    QVariantList out;
    if (!m_play)
        return out;
    // Indexed by the drawn corner, 0 to 3, and not by the seat number.
    static const QStringList colours{
        QStringLiteral("#FFA300"), QStringLiteral("#08AE1E"), QStringLiteral("#FA0C0C"), QStringLiteral("#0056FF")};
    const Match &match = m_play->match();
    for (int i = 0; i < match.seatCount(); ++i) {
        const Player &player = match.players().at(i);
        const SeatView &view = m_seatViews.at(i);
        // A finished seat shows its place instead of the name; a seat whose
        // player left before finishing shows no name at all.
        const bool nameless = view.place || view.left;
        out.append(QVariantMap{{QStringLiteral("name"), nameless ? QString() : player.name},
            {QStringLiteral("fullName"), player.name}, {QStringLiteral("avatar"), view.avatar},
            {QStringLiteral("corner"), view.corner}, {QStringLiteral("colour"), colours.at(view.corner)},
            {QStringLiteral("place"), view.place}, {QStringLiteral("left"), view.left && !view.place},
            {QStringLiteral("bot"), player.bot}, {QStringLiteral("own"), i == match.myIndex()},
            {QStringLiteral("turn"), i == match.current() && match.isActive(i)},
            {QStringLiteral("canEnterHome"), match.board().seat(i).canEnterHome}});
    }
    return out;
}

// Gives corners, not seats. The list is empty in a mode without the lock, and seats that left are
// skipped. onMoved emits seatsChanged after a capture so that this is read again.
QList<int> GameGUIController::homeLocks() const
{
    QList<int> corners;
    if (!m_play || !m_play->match().board().mode().homeLock)
        return corners;
    const Match &match = m_play->match();
    for (int i = 0; i < match.seatCount(); ++i)
        if (!match.board().seat(i).canEnterHome && !m_seatViews.at(i).left)
            corners.append(m_seatViews.at(i).corner);
    return corners;
}

QVariantMap GameGUIController::dice() const
{
    const bool canRoll = m_play && m_play->canRoll();
    // Corner 0 stands in until the seat views exist, since m_diceSeat starts at 0.
    const int corner = m_diceSeat < m_seatViews.size() ? m_seatViews.at(m_diceSeat).corner : 0;
    return {{QStringLiteral("seat"), m_diceSeat}, {QStringLiteral("corner"), corner},
        {QStringLiteral("value"), m_diceValue}, {QStringLiteral("rolling"), m_rolling},
        {QStringLiteral("canRoll"), canRoll}, {QStringLiteral("shown"), m_play && m_play->started()}};
}

QVariantMap GameGUIController::clock() const
{
    const int corner = m_clockSeat >= 0 && m_clockSeat < m_seatViews.size() ? m_seatViews.at(m_clockSeat).corner : -1;
    // The turn time is divided by 1000, so 15000 reads as 15.0 seconds.
    return {{QStringLiteral("seat"), m_clockSeat}, {QStringLiteral("corner"), corner},
        {QStringLiteral("running"), m_clockRunning}, {QStringLiteral("round"), m_clockRound},
        {QStringLiteral("seconds"), double(m_options.timing.turn) / 1000.0}};
}

void GameGUIController::clockLow(int seat)
{
    // A stopped clock has seat -1, which is turned away here before the list is touched.
    if (seat < 0 || seat >= m_seatViews.size() || m_seatViews.at(seat).warned)
        return;
    m_seatViews[seat].warned = true; // once per seat and match
    m_session.services().audio.play(QStringLiteral("tick"));
}

} // namespace ludo
