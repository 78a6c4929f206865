/*
 * Drives the crash game's screen: socket events start flights, a clock wait ends them, and the two
 * bet slots are told of each step. The phase goes from Waiting to Flying to Crashed and, after a
 * pause, back to Waiting. One pending wait, m_wait, serves both the flight and the pause, and
 * m_flightSerial marks which of them is current, so that a new flight overrides whatever was going
 * on. Balance, bet lists and crash points are refreshed by separate requests.
 */
#include "Aviator_Socket.h"

#include "TextBound.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcAviator, "cardroom.aviator")

namespace {
const QString nameSpace = QStringLiteral("/aviator");
const QString lostText = QStringLiteral("You Lost!!! Better Luck next time...");
constexpr int resetPauseMs = 2300;
} // namespace

Aviator_Socket::Aviator_Socket(Services &services, QObject *parent)
    : Scene(parent), m_services(services), m_slot1(*this, 1, 20), m_slot2(*this, 2, 1000)
{
    connect(&m_services.sound, &NewAudioManager::changed, this, &Aviator_Socket::audioChanged);
    // The profile picture's address depends on the pictures' revision, so a change there is
    // announced through balanceChanged.
    connect(&m_services.pictures, &Pictures::changed, this, &Aviator_Socket::balanceChanged);
}

Aviator_Socket::~Aviator_Socket()
{
    // The wait and the routines refer to this object and its slots, so they are stopped while all
    // of these still exist.
    m_services.clock.cancel(m_wait);
    stopRoutines(this);
    stopRoutines(&m_slot1);
    stopRoutines(&m_slot2);
    closeSocket();
}

QUrl Aviator_Socket::profilePicture() const
{
    // The revision makes the address differ after a change; an image item with an unchanged source
    // would not load it again.
    return QUrl(QStringLiteral("image://pictures/profile?%1").arg(m_services.pictures.revision()));
}

void Aviator_Socket::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    // The stored name and balance are shown at once, and updatedata replaces them when the server
    // answers.
    m_userName = m_services.config.GetName();
    setBalance(m_services.config.GetWallet());
    updatedata(*this);
    connectSocket();
    GetHistoryDetails(*this);
}

void Aviator_Socket::connectSocket()
{
    m_manager = std::make_unique<SocketManager>(
        m_services.config.settings().BaseSocketUrl, m_services.clock, m_services.random);
    SocketNamespace *socket = m_manager->socket(nameSpace);
    // Handlers are attached before open() below, so no early event finds them missing.
    connect(socket, &SocketNamespace::connected, this, [this] { onConnected(); });
    socket->onText(
        QStringLiteral("next_game_id"), [this](const QByteArray &text) { onNextGameId(textbound::fromUtf8(text)); });
    socket->onText(
        QStringLiteral("aviator_timer"), [this](const QByteArray &text) { onTimer(textbound::fromUtf8(text)); });
    // An event without arguments is passed on as a null value, which onGame skips because it is no
    // object.
    socket->on(QStringLiteral("Game"),
        [this](const QJsonArray &args) { onGame(args.isEmpty() ? QJsonValue() : args.first()); });
    socket->onText(QStringLiteral("Blast"), [this](const QByteArray &text) { onBlast(textbound::fromUtf8(text)); });
    m_manager->open();
}

void Aviator_Socket::closeSocket()
{
    if (!m_manager)
        return;
    m_manager->close();
    // Deletion waits for the event loop, so the socket can be closed from inside one of its own
    // handlers. m_manager is empty afterwards, which makes a second call, such as the
    // destructor's, return early.
    m_manager.release()->deleteLater();
}

// The round is asked for once a screen, when the connection is first made.
void Aviator_Socket::onConnected()
{
    betList(*this, false);
    if (m_emitted || !m_manager)
        return;
    m_emitted = true;
    m_manager->socket(nameSpace)->emitEvent(QStringLiteral("Game"), QJsonValue(QStringLiteral("Game")));
}

void Aviator_Socket::onNextGameId(const QString &id)
{
    m_gameId = id;
    ++m_rounds;
    emit nextRound();
}

void Aviator_Socket::onTimer(const QString &text)
{
    // Kept in every phase, because the countdown after a crash starts from the latest time.
    m_time = text;
    if (m_phase != Waiting)
        return;
    const double seconds = text.toDouble();
    // "12.7" shows as "12"; "0" or unreadable text leaves the countdown as it is. The upper bound
    // also keeps the cast to an integer in range.
    if (seconds >= 1 && seconds < 1e6)
        setCountdown(QString::number(qint64(seconds)));
}

// A flight starts only with a "Game" whose sec is above 0; it ends whatever
// flight or pause was running. A "Game" without one ends a flight on screen.
void Aviator_Socket::onGame(const QJsonValue &data)
{
    if (!data.isObject()) {
        qCWarning(lcAviator) << "a Game event that is no object was skipped";
        return;
    }
    const QJsonObject object = data.toObject();
    for (const char *member : {"time", "game_id", "sec"}) {
        if (!object.contains(QLatin1String(member))) {
            qCWarning(lcAviator) << "a Game event without" << member << "was skipped";
            return;
        }
    }
    // Numbers may come as JSON numbers or as text: 5.5 and "5.5" read the same, and other kinds
    // give 0.
    const auto real = [&](const char *member) {
        const QJsonValue value = object.value(QLatin1String(member));
        return value.isDouble() ? value.toDouble() : value.isString() ? value.toString().toDouble() : 0.0;
    };
    const double time = real("time");
    const double sec = real("sec");
    // A flight longer than a day is no flight that can be shown.
    if (!std::isfinite(time) || !std::isfinite(sec) || sec > 86400) {
        qCWarning(lcAviator) << "a Game event with an unreadable flight was skipped";
        return;
    }
    qCDebug(lcAviator) << "flight" << object.value(QLatin1String("game_id")).toVariant().toLongLong() << time << sec;
    if (!(sec > 0)) {
        if (m_phase == Flying)
            crash();
        return;
    }
    // A new number makes the callbacks of the previous flight or pause stale.
    const int serial = ++m_flightSerial;
    // A time below 1 is raised to 1, so 0.4 becomes 1.0.
    m_flight = {std::max(1.0, time), sec};
    // Set before the phase becomes Flying, since frame() counts the elapsed time from it.
    m_takeOffAt = m_services.clock.now();
    m_yLabels.clear();
    m_xLabels.clear();
    emit labelsChanged();
    setPhase(Flying);
    m_services.sound.PlayOneShort(QStringLiteral("takeoff"));
    m_slot1.takeOff();
    m_slot2.takeOff();
    showFrame(0);
    // The flight ends by the clock and not by a socket event: a sec of 8.25 crashes after 8250 ms.
    waitThen(qint64(m_flight.sec * 1000), [this, serial] {
        if (serial == m_flightSerial && m_phase == Flying)
            crash();
    });
}

void Aviator_Socket::waitThen(qint64 ms, std::function<void()> then)
{
    // One wait at a time: a new one replaces the pending one.
    m_services.clock.cancel(std::exchange(m_wait, 0));
    m_wait = m_services.clock.schedule(ms, this, [this, then = std::move(then)] {
        // Cleared before then() runs, because then() may start the next wait, as crash() does.
        // Clearing it afterwards would lose that new id, and the wait could no longer be
        // cancelled.
        m_wait = 0;
        then();
    });
}

void Aviator_Socket::frame()
{
    if (m_phase == Flying)
        showFrame(m_services.clock.now() - m_takeOffAt);
}

void Aviator_Socket::showFrame(qint64 elapsedMs)
{
    const qint64 last = qint64(m_flight.sec * 1000);
    // A late frame stays within the flight: 8300 ms into a flight of 8250 ms shows 8250.
    m_flightMs = std::clamp<qint64>(elapsedMs, 0, last);
    m_multiplier = m_flight.multiplierAt(m_flightMs);
    m_share = m_flight.shareAt(m_flightMs);
    m_slot1.showMultiplier(m_multiplier);
    m_slot2.showMultiplier(m_multiplier);
    const QStringList y = AxisScale::vertical().labelsAt(m_flightMs);
    const QStringList x = AxisScale::horizontal().labelsAt(m_flightMs);
    // The labels change less often than the frames, so their signal goes out only when a text
    // differs.
    if (y != m_yLabels || x != m_xLabels) {
        m_yLabels = y;
        m_xLabels = x;
        emit labelsChanged();
    }
    emit frameChanged();
}

// The flight's time is up: its last frame shows the crash point exactly.
void Aviator_Socket::crash()
{
    showFrame(qint64(m_flight.sec * 1000));
    setPhase(Crashed);
    // Both calls are made before the test; written inside the ||, a loss in the first slot would
    // skip the second slot's crash().
    const bool lost1 = m_slot1.crash();
    const bool lost2 = m_slot2.crash();
    // One message covers both slots, even when both have lost.
    if (lost1 || lost2)
        m_slot1.showResult(lostText);
    // If flight 5 crashes, the pause gets number 6; a flight that starts during the pause becomes
    // 7, and the pause's callback then does nothing.
    reseteverything(++m_flightSerial);
}

void Aviator_Socket::reseteverything(int serial)
{
    // The crash points are asked for at once; the rest waits, so the crash stays on screen for the
    // length of the pause.
    GetHistoryDetails(*this);
    waitThen(resetPauseMs, [this, serial] {
        if (serial != m_flightSerial)
            return;
        betList(*this, false);
        betList(*this, true);
        m_yLabels.clear();
        m_xLabels.clear();
        emit labelsChanged();
        m_multiplier = 1;
        m_share = 0;
        m_flightMs = 0;
        emit frameChanged();
        updatedata(*this);
        const double seconds = m_time.toDouble(); // empty text counts as 0
        // Set before the phase changes, so a listener to phaseChanged finds the right countdown:
        // "7.9" gives "7", and "0" gives an empty text.
        setCountdown(seconds >= 1 && seconds < 1e6 ? QString::number(qint64(seconds)) : QString());
        setPhase(Waiting);
    });
}

void Aviator_Socket::onBlast(const QString &text)
{
    qCDebug(lcAviator).noquote() << QStringLiteral("Blast ") + text;
    // The phase is left alone here; the flight's own wait is what leads to crash().
    m_slot1.onBlast();
    m_slot2.onBlast();
    m_services.sound.PlayOneShort(QStringLiteral("crash"));
}

void Aviator_Socket::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void Aviator_Socket::setCountdown(const QString &text)
{
    if (m_countdown == text)
        return;
    m_countdown = text;
    emit countdownChanged();
}

void Aviator_Socket::setBalance(const QString &text)
{
    m_balance = text;
    emit balanceChanged();
}

void Aviator_Socket::showtoastmessage(const QString &message)
{
    m_services.toasts.show(message, 3000);
}

void Aviator_Socket::Disconnect()
{
    closeSocket();
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}
