#pragma once

#include "Form.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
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

// Plain HTTP for the operator's servers: form posts and downloads, without a
// retry. A post is sent exactly once: Qt would resend it by itself when the
// connection drops before the answer, and a resent bet is a second bet.
//
// Whatever the server does, a call ends and its memory is bounded: a call not
// over within the time-out fails, a reply body past MaxBody is dropped as it
// arrives, and a redirect is followed only within the same origin, since the
// request's headers (the application token) go along with it.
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

    QNetworkAccessManager &network() { return m_network; }

private:
    friend class HttpCall;
    QNetworkReply *startPost(const QUrl &url, const Form &form, const Headers &headers);
    void watch(QNetworkReply *reply);
    void finished();

    QNetworkAccessManager m_network;
    qint64 m_timeoutMs;
    int m_inFlight = 0;
    qint64 m_lastActivity = 0;
};

// co_await http.post(...): the routine resumes when the exchange ends. When the
// routine is destroyed first, the request is aborted and its answer dropped.
class HttpCall
{
public:
    HttpCall(Http &http, QNetworkReply *reply) : m_http(&http), m_reply(reply) { }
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
    QPointer<QNetworkReply> m_reply;
    // Receives the wake-up; destroying it with the call drops a wake-up still queued.
    std::unique_ptr<QObject> m_waker;
};
