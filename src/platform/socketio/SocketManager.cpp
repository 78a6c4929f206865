/*
 * Drives the state machine of the connection. open() leaves Idle and queues an attempt, drop()
 * turns a failed or lost link into Waiting and tells the namespaces, and retry() then schedules
 * the next attempt or falls back to Idle. Closed is final, since open() starts only from Idle.
 * Handlers run inside drop() and may close or delete the manager, so state is checked again after
 * each of them.
 */
#include "SocketManager.h"

#include "SocketPacket.h"

#include "WebSocketLink.h"
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace socketio;

namespace {

// How long a link must last to count as working. A server that opens and
// drops at once (a heartbeat of a millisecond) would otherwise be tried again
// every second for ever; 5 s is the back-off's ceiling, so such a server is
// tried no more often than one that refuses, and a server's first ping may
// take far longer, so a ping cannot be the proof.
constexpr qint64 SettledMs = 5000;

// Keeps the host and port but replaces the path, query and fragment of the base. Another scheme
// gives an empty URL, which the constructor logs.
QUrl engineUrl(const QUrl &base)
{
    QUrl url = base;
    const QString scheme = base.scheme().toLower();
    if (scheme == u"http" || scheme == u"ws")
        url.setScheme(QStringLiteral("ws"));
    else if (scheme == u"https" || scheme == u"wss")
        url.setScheme(QStringLiteral("wss"));
    else
        return {};
    url.setPath(QStringLiteral("/socket.io/"));
    url.setQuery(QStringLiteral("EIO=4&transport=websocket"));
    url.setFragment({});
    return url;
}

} // namespace

SocketManager::SocketManager(const QUrl &base, Clock &clock, Random &random, SocketOptions options, QObject *parent)
    : QObject(parent), m_clock(clock), m_random(random), m_options(options), m_url(engineUrl(base))
{
    if (m_url.isEmpty())
        qCWarning(lcSocket) << "no http or https address for the socket server";
}

SocketManager::~SocketManager()
{
    // Set first, so that drop() and send() do nothing during the teardown.
    m_state = State::Closed;
    cancelTimers();
    releaseSocket();
}

SocketNamespace *SocketManager::socket(const QString &name)
{
    QString key = name.isEmpty() ? QStringLiteral("/") : name;
    if (!key.startsWith(u'/'))
        key.prepend(u'/');
    const auto found = m_namespaces.find(key);
    if (found != m_namespaces.end())
        return found->second;
    auto *created = new SocketNamespace(*this, key);
    m_namespaces.emplace(key, created);
    if (m_state == State::Open)
        created->join();
    else if (m_options.autoConnect)
        open();
    return created;
}

void SocketManager::open()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Connecting;
    // Queued, so a caller can still bind handlers after socket() has opened the manager by itself.
    QMetaObject::invokeMethod(this, &SocketManager::attempt, Qt::QueuedConnection);
}

void SocketManager::close()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    cancelTimers();
    for (const auto &[name, space] : m_namespaces)
        space->forget();
    releaseSocket();
}

void SocketManager::send(const QString &packet)
{
    if (m_state == State::Open && m_socket)
        m_socket->sendText('4' + packet.toUtf8());
}

void SocketManager::drop(const QString &reason)
{
    if (m_state != State::Connecting && m_state != State::Open)
        return;
    const bool wasOpen = m_state == State::Open;
    // A link that lasted 5000 ms clears the failure count; one of 4999 ms keeps it, and the
    // back-off goes on growing.
    if (wasOpen && m_clock.now() - m_openedAt >= SettledMs)
        m_attempts = 0;
    m_state = State::Waiting;
    cancelTimers();
    releaseSocket();
    qCInfo(lcSocket) << (wasOpen ? "connection lost:" : "connecting failed:") << reason;
    // Guarded copies, because a handler may call socket() and change the map, or delete the
    // objects in it.
    std::vector<QPointer<SocketNamespace>> spaces;
    for (const auto &[name, space] : m_namespaces)
        spaces.emplace_back(space);
    const QPointer<SocketManager> self(this);
    for (const QPointer<SocketNamespace> &space : spaces) {
        if (!self || m_state == State::Closed)
            return;
        if (!space)
            continue;
        if (wasOpen)
            space->lose();
        else
            space->fail(reason);
    }
    if (self && m_state == State::Waiting)
        retry();
}

void SocketManager::retry()
{
    // With a limit of 3, counts 0, 1 and 2 each schedule a retry and count 3 stops. Zero allows no
    // retry at all.
    const int limit = m_options.reconnectionAttempts;
    if (!m_options.reconnection || (limit >= 0 && m_attempts >= limit)) {
        m_state = State::Idle;
        return;
    }
    const qint64 delay = nextDelay();
    ++m_attempts;
    m_retryTicket = m_clock.schedule(delay, this, [this] {
        m_retryTicket = 0;
        m_state = State::Connecting;
        attempt();
    });
}

qint64 SocketManager::nextDelay()
{
    // With the defaults, counts 0, 1 and 2 give 1000, 2000 and 4000 ms, and count 3 gives 8000,
    // capped to 5000. The spread then makes 1000 anything from 500 to 1500, while 5000 can only
    // shrink, to 2500 at the least, because the clamp applies the ceiling again. Limiting the
    // exponent to 30 keeps the power finite however long the failures last.
    const double grown = double(m_options.reconnectionDelay) * std::pow(2.0, std::min(m_attempts, 30));
    const double delay = std::min(grown, double(m_options.reconnectionDelayMax));
    const double spread = delay * m_options.randomizationFactor * m_random.between(-1.0, 1.0);
    return qint64(std::llround(std::clamp(delay + spread, 0.0, double(m_options.reconnectionDelayMax))));
}

void SocketManager::cancelTimers()
{
    for (Clock::Ticket *ticket : {&m_retryTicket, &m_timeoutTicket, &m_pingTicket}) {
        // Each ticket is zeroed as it is cancelled, so a repeated call finds nothing left to
        // cancel.
        if (*ticket)
            m_clock.cancel(std::exchange(*ticket, 0));
    }
}
