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
// arrived; anything else carries the reason in error.
struct HttpResult
{
    bool ok = false;
    int status = 0;
    QByteArray body;
    QString error;
};

class HttpCall;

// Plain HTTP for the operator's servers: form posts and downloads, without a
// time-out and without a retry. A post is sent exactly once: Qt would resend
// it by itself when the connection drops before the answer, and a resent bet
// is a second bet.
class Http : public QObject
{
    Q_OBJECT
public:
    explicit Http(QObject *parent = nullptr);

    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    HttpCall post(const QUrl &url, const Form &form, const Headers &headers);
    HttpCall get(const QUrl &url);

    QNetworkAccessManager &network() { return m_network; }

private:
    friend class HttpCall;
    QNetworkReply *startPost(const QUrl &url, const Form &form, const Headers &headers);
    void finished();

    QNetworkAccessManager m_network;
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
