/*
 * Turns a post or get into an HttpReply, which starts sending from its constructor over a
 * connection borrowed from the idle list of Http. An answer gives the connection back; a redirect
 * that may be followed then goes through send() again, and other outcomes reach end(), which
 * stores the result and emits finished(). HttpCall is the coroutine's side: it resumes the waiting
 * routine after that signal and hands it the result, or aborts the reply if destroyed first.
 */
#include "Http.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcHttp, "cardroom.http")

namespace {

// An idle kept-alive connection may already be closed by the server; a post
// sent on it fails. Connections idle longer than this are not used again.
constexpr qint64 IdleConnectionMs = 2000;
constexpr qsizetype MaxIdle = 6;
constexpr int MaxRedirects = 10;

const QString TimedOut = QStringLiteral("no answer in time");
const QString TooLarge = QStringLiteral("reply too large");

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

Http::Http(qint64 timeoutMs, QObject *parent) : QObject(parent), m_timeoutMs(timeoutMs) { }

// Walks the whole idle list even after a match, so each request also clears out stale connections.
// One to the same origin that has been idle for 1500 ms is taken; at 2500 ms it is deleted and a
// new one made. The taken entry leaves the list, so two calls do not share a connection.
HttpConnection *Http::connectionFor(const QUrl &url)
{
    const QString origin = HttpConnection::originOf(url);
    const qint64 at = now();
    HttpConnection *found = nullptr;
    for (auto it = m_idle.begin(); it != m_idle.end();) {
        HttpConnection *connection = it->connection;
        const bool fresh = connection && connection->reusable() && at - it->since <= IdleConnectionMs;
        if (fresh && !found && connection->origin() == origin) {
            found = connection;
        } else if (fresh) {
            ++it;
            continue;
        } else if (connection) {
            connection->deleteLater();
        }
        it = m_idle.erase(it);
    }
    return found ? found : new HttpConnection(url, MaxBody, this);
}

void Http::release(HttpConnection *connection)
{
    // Without this, the answer to the connection's next user would also reach the reply that has
    // just finished with it.
    QObject::disconnect(connection, nullptr, nullptr, nullptr);
    if (!connection->reusable() || m_idle.size() >= MaxIdle) {
        connection->deleteLater();
        return;
    }
    m_idle.append({connection, now()});
}

HttpCall Http::post(const QUrl &url, const Form &form, const Headers &headers)
{
    HttpRequest request{QByteArrayLiteral("POST"), url, headers, form.encoded()};
    request.headers.prepend(
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded")});
    return HttpCall(*this, new HttpReply(*this, std::move(request), m_timeoutMs));
}

HttpCall Http::get(const QUrl &url)
{
    return HttpCall(*this, new HttpReply(*this, HttpRequest{QByteArrayLiteral("GET"), url, {}, {}}, m_timeoutMs));
}

HttpReply::HttpReply(Http &http, HttpRequest request, qint64 timeoutMs)
    : QObject(&http), m_http(http), m_request(std::move(request))
{
    // A time-out that restarted with every byte would let a server that drips
    // hold the call for ever: the whole call has one deadline.
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { end({false, 0, {}, TimedOut}); });
    // send() does not restart the timer, so redirects spend the same allowance as the first
    // request.
    m_deadline.start(int(std::clamp<qint64>(timeoutMs, 0, std::numeric_limits<int>::max())));
    send();
}

void HttpReply::send()
{
    // A redirect queues this call, and the deadline or an abort may have ended the reply in the
    // meantime.
    if (m_finished)
        return;
    const QString scheme = m_request.url.scheme();
    if (!m_request.url.isValid() || m_request.url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // The constructor calls send(), so ending here directly would emit finished() before the
        // caller could connect to it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                end({false, 0, {}, QStringLiteral("not an http address")});
            },
            Qt::QueuedConnection);
        return;
    }
    m_connection = m_http.connectionFor(m_request.url);
    connect(m_connection, &HttpConnection::answered, this, &HttpReply::answered);
    connect(m_connection, &HttpConnection::failed, this, [this](const QString &reason) {
        end({false, 0, {}, reason});
    });
    m_connection->send(m_request);
}

void HttpReply::answered(const HttpAnswer &answer)
{
    // Leaves m_connection null, so that dropConnection() in end() does not delete a connection
    // that is now back in the idle list.
    m_http.release(std::exchange(m_connection, nullptr));
    HttpResult result{answer.status / 100 == 2, answer.status, answer.body, {}};
    if (answer.tooLarge) {
        result.error = TooLarge;
        qCDebug(lcHttp) << "reply body dropped past" << Http::MaxBody << "bytes";
    } else if (answer.status / 100 == 3) {
        const QUrl next = m_request.url.resolved(QUrl::fromEncoded(answer.location));
        // An empty location would resolve to the current address and pass as the same origin, so
        // it is ruled out first.
        const bool sameOrigin = !answer.location.isEmpty() && next.isValid()
            && HttpConnection::originOf(next) == HttpConnection::originOf(m_request.url);
        // Like a browser, a post sent on by 301, 302 or 303 comes back as a
        // get; 307 and 308 would send the form again, which a post never is.
        const bool asGet = answer.status == 301 || answer.status == 302 || answer.status == 303;
        // Ten redirects are followed and the eleventh ends the call. A post answered by 307 stops
        // here, but once a 302 has turned it into a get, a later 307 is followed.
        if (sameOrigin && m_redirects < MaxRedirects && (asGet || m_request.method == "GET")) {
            ++m_redirects;
            m_request.url = next;
            if (asGet && m_request.method == "POST") {
                m_request.method = "GET";
                m_request.body.clear();
                // The form is gone, so its type goes too; the caller's other headers travel on, to
                // the same origin only.
                m_request.headers.removeIf(
                    [](const auto &header) { return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
            }
            // From the event loop: the connection that answered is still inside its signal.
            QMetaObject::invokeMethod(this, &HttpReply::send, Qt::QueuedConnection);
            return;
        }
        result.body.clear();
        result.error = sameOrigin ? QStringLiteral("redirected too often, or with a post")
                                  : QStringLiteral("redirected to another origin");
    } else if (!result.ok) {
        result.error = QStringLiteral("server replied %1").arg(answer.status);
    }
    end(std::move(result));
}

// The answer, a connection failure and the deadline all come here, and the first one wins:
// m_finished makes later calls return, so finished() is emitted at most once. The result is stored
// before the signal because receivers take it from there.
void HttpReply::end(HttpResult result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    dropConnection();
    if (!result.ok && !result.error.isEmpty())
        qCDebug(lcHttp) << "request failed:" << result.error;
    m_result = std::move(result);
    emit finished();
}

// Ends the call without a result or a finished() signal, for a caller that no longer waits.
void HttpReply::abort()
{
    m_finished = true;
    m_deadline.stop();
    dropConnection();
}

void HttpReply::dropConnection()
{
    if (HttpConnection *connection = std::exchange(m_connection, nullptr)) {
        QObject::disconnect(connection, nullptr, this, nullptr);
        // It may be inside its own signal now.
        connection->deleteLater();
    }
}

HttpCall::~HttpCall()
{
    // The waker goes first: a wake-up already queued for it is dropped with it and cannot resume a
    // destroyed frame.
    m_waker.reset();
    if (m_reply) {
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }
}

// The queued connection resumes the routine from the event loop, not from within end(), so the
// routine may destroy this call without pulling the reply out from under its own signal.
void HttpCall::await_suspend(std::coroutine_handle<> frame)
{
    m_waker = std::make_unique<QObject>();
    QObject::connect(
        m_reply, &HttpReply::finished, m_waker.get(), [frame] { frame.resume(); }, Qt::QueuedConnection);
}

HttpResult HttpCall::await_resume()
{
    // This runs inside the waker's own slot: let the event loop delete it.
    if (m_waker)
        m_waker.release()->deleteLater();
    if (!m_reply)
        return {false, 0, {}, QStringLiteral("request was not made")};
    HttpResult result = m_reply->take();
    m_reply->deleteLater();
    // Tells the destructor that nothing is left to abort or delete.
    m_reply = nullptr;
    return result;
}
