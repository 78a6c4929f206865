#pragma once

#include "Form.h"
#include "HttpConnection.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <coroutine>
#include <memory>
#include <utility>

// The outcome of one HTTP exchange. ok means a 2xx answer whose whole body
// arrived, or whose body was refused for its size: then body is empty and
// error says so. Anything else carries the reason in error.
struct HttpResult
{
    bool ok = false;
    int status = 0;
    QByteArray body;
    QString error;
};

class HttpCall;
class HttpReply;

// Plain HTTP for the operator's servers: form posts and downloads, without a
// retry. A post is written exactly once: a connection lost before its answer
// fails the call, since a resent bet is a second bet.
//
// Whatever the server does, a call ends and its memory is bounded: a call not
// over within the time-out fails, a reply body past MaxBody is dropped at
// the read that crosses it, however it is framed, and a redirect is followed
// only within the same origin, since the request's headers (the application
// token) go along with it. HTTP/1.1 only, on connections of our own
// (HttpConnection); one left idle for longer than a moment is not used
// again, since the server may have closed it just then.
class Http : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DefaultTimeoutMs = 30000;
    static constexpr qint64 MaxBody = 16 * 1024 * 1024;

    explicit Http(qint64 timeoutMs = DefaultTimeoutMs, QObject *parent = nullptr);

    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    HttpCall post(const QUrl &url, const Form &form, const Headers &headers);
    HttpCall get(const QUrl &url);

private:
    friend class HttpReply;
    struct Idle
    {
        QPointer<HttpConnection> connection;
        qint64 since;
    };
    HttpConnection *connectionFor(const QUrl &url);
    void release(HttpConnection *connection);

    qint64 m_timeoutMs;
    QList<Idle> m_idle;
};

// One call: its request, the redirects it follows and its one deadline.
class HttpReply final : public QObject
{
    Q_OBJECT
public:
    HttpReply(Http &http, HttpRequest request, qint64 timeoutMs);
    bool isFinished() const { return m_finished; }
    // Ends the call unanswered: nothing more is sent or read for it.
    void abort();
    HttpResult take() { return std::move(m_result); }

signals:
    void finished();

private:
    void send();
    void answered(const HttpAnswer &answer);
    void end(HttpResult result);
    void dropConnection();

    Http &m_http;
    HttpRequest m_request;
    QPointer<HttpConnection> m_connection;
    QTimer m_deadline;
    int m_redirects = 0;
    bool m_finished = false;
    HttpResult m_result;
};

// co_await http.post(...): the routine resumes when the exchange ends. When the
// routine is destroyed first, the request is aborted and its answer dropped.
class HttpCall
{
public:
    HttpCall(Http &http, HttpReply *reply) : m_http(&http), m_reply(reply) { }
    HttpCall(HttpCall &&other) noexcept
        : m_http(std::exchange(other.m_http, nullptr)),
          m_reply(std::exchange(other.m_reply, nullptr)),
          m_waker(std::move(other.m_waker))
    { }
    HttpCall(const HttpCall &) = delete;
    HttpCall &operator=(const HttpCall &) = delete;
    ~HttpCall();

    bool await_ready() const noexcept { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> frame);
    HttpResult await_resume();

private:
    QPointer<Http> m_http;
    QPointer<HttpReply> m_reply;
    // Receives the wake-up; destroying it with the call drops a wake-up still queued.
    std::unique_ptr<QObject> m_waker;
};
