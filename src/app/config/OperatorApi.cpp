#include "OperatorApi.h"

Q_LOGGING_CATEGORY(lcApi, "cardroom.api")

OperatorApi::OperatorApi(Http &http, Configuration &config, QObject *parent)
    : QObject(parent), m_http(http), m_config(config)
{ }

Form OperatorApi::signedIn() const
{
    Form form;
    form.add(QStringLiteral("user_id"), m_config.GetId()).add(QStringLiteral("token"), m_config.GetToken());
    return form;
}

QUrl OperatorApi::address(const QString &path, Base base) const
{
    return base == Base::Api ? m_config.settings().api(path) : m_config.settings().socketBase(path);
}

HttpCall OperatorApi::send(const QString &path, const Form &form, const CallOptions &options)
{
    const QString value = options.headerValue.isEmpty() ? m_config.settings().TokenLoginHeader : options.headerValue;
    return m_http.post(address(path, options.base), form, {{options.header, value.toUtf8()}});
}

std::shared_ptr<void> OperatorApi::markOnItsWay(const QString &path)
{
    m_onItsWay.insert(path);
    return std::shared_ptr<void>(nullptr, [api = QPointer<OperatorApi>(this), path](void *) {
        if (api)
            api->m_onItsWay.remove(path);
    });
}
