#pragma once

#include "Configuration.h"
#include "Http.h"
#include "Json.h"
#include "LogFilter.h"

#include <QLoggingCategory>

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
};

template <typename T> class ApiCall
{
public:
    ApiCall(HttpCall call, QString path, bool logReply)
        : m_call(std::move(call)), m_path(std::move(path)), m_logReply(logReply)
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
        return ApiCall<T>(send(path, form, options), path, options.logReply);
    }

    HttpCall download(const QUrl &url) { return m_http.get(url); }
    QUrl address(const QString &path, Base base = Base::Api) const;
    Configuration &config() { return m_config; }

private:
    HttpCall send(const QString &path, const Form &form, const CallOptions &options);

    Http &m_http;
    Configuration &m_config;
};
