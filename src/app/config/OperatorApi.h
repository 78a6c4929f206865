#pragma once

#include "Configuration.h"
#include "Http.h"
#include "Json.h"
#include "LogFilter.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcApi)

// The answer of one operator call: the record when the exchange succeeded and
// the body was a JSON object, otherwise empty with the reason in error.
template <typename T> struct Reply
{
    std::optional<T> record;
    QString error;
    QByteArray body;
    // The exchange succeeded at the transport level, whatever the body held.
    bool delivered = false;

    explicit operator bool() const { return record.has_value(); }
    const T &operator*() const { return *record; }
    const T *operator->() const { return &*record; }
};

enum class Base { Api, Socket };

struct CallOptions
{
    Base base = Base::Api;
    // Replies that carry the session token are never written to the log.
    bool logReply = true;
    // The header's name and value when a call carries another one.
    QByteArray header = QByteArrayLiteral("Token");
    QString headerValue;
    // A call whose repeat would move money or change the account again: while
    // one to the same path is on its way, another is not sent and ends at once,
    // undelivered. A second tap then repeats nothing.
    bool once = false;
};

// The options of a call that goes once at a time; otherwise the defaults.
inline CallOptions sentOnce()
{
    CallOptions options;
    options.once = true;
    return options;
}

template <typename T> class ApiCall
{
public:
    // onItsWay lives as long as the call, and marks it as on its way.
    ApiCall(HttpCall call, QString path, bool logReply, std::shared_ptr<void> onItsWay = {})
        : m_call(std::move(call)), m_path(std::move(path)), m_logReply(logReply), m_onItsWay(std::move(onItsWay))
    { }
    bool await_ready() const noexcept { return m_call.await_ready(); }
    void await_suspend(std::coroutine_handle<> frame) { m_call.await_suspend(frame); }
    Reply<T> await_resume()
    {
        HttpResult result = m_call.await_resume();
        Reply<T> reply;
        reply.body = result.body;
        reply.delivered = result.ok;
        if (!result.ok) {
            reply.error = result.error;
            qCInfo(lcApi).noquote() << QStringLiteral("RES_Check + www response + ") + result.error << m_path;
            return reply;
        }
        if (m_logReply)
            qCDebug(lcApi).noquote() << QStringLiteral("RES_Value + ") + m_path + QStringLiteral(" ")
                    + logfilter::excerpt(result.body);
        reply.record = json::parse<T>(result.body);
        if (!reply.record) {
            reply.error = result.error.isEmpty() ? QStringLiteral("reply is not a JSON object") : result.error;
            qCInfo(lcApi).noquote() << QStringLiteral("RES_Check + unreadable reply + ") + m_path;
        }
        return reply;
    }

private:
    HttpCall m_call;
    QString m_path;
    bool m_logReply;
    std::shared_ptr<void> m_onItsWay;
};

// Operator calls: a form post to a base plus a path, with the application
// token header, and a JSON reply mapped onto a record.
class OperatorApi : public QObject
{
    Q_OBJECT
public:
    OperatorApi(Http &http, Configuration &config, QObject *parent = nullptr);

    // A form that starts with the signed-in player's user_id and token.
    Form signedIn() const;

    template <typename T> ApiCall<T> post(const QString &path, const Form &form, const CallOptions &options = {})
    {
        if (!options.once)
            return ApiCall<T>(send(path, form, options), path, options.logReply);
        if (m_onItsWay.contains(path)) {
            qCDebug(lcApi).noquote() << QStringLiteral("not sent again while on its way: ") + path;
            return ApiCall<T>(HttpCall(m_http, nullptr), path, options.logReply);
        }
        return ApiCall<T>(send(path, form, options), path, options.logReply, markOnItsWay(path));
    }

    HttpCall download(const QUrl &url) { return m_http.get(url); }
    QUrl address(const QString &path, Base base = Base::Api) const;
    Configuration &config() { return m_config; }

private:
    HttpCall send(const QString &path, const Form &form, const CallOptions &options);
    // Held by the call; the path is free again when the last copy goes.
    std::shared_ptr<void> markOnItsWay(const QString &path);

    Http &m_http;
    Configuration &m_config;
    QSet<QString> m_onItsWay; // paths of the calls sent once
};
