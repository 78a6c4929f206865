#include "Configuration.h"

#include "LogFilter.h"

Configuration::Configuration(Store &store, Secrets &secrets, const Settings &settings, QObject *parent)
    : QObject(parent), m_store(store), m_secrets(secrets), m_settings(settings)
{
    connect(&m_store, &Store::changed, this, &Configuration::storeChanged);
    logfilter::withhold(m_settings.TokenLoginHeader);
}

QString Configuration::GetToken() const
{
    // Withheld from the log as it is read, as nothing can log it before.
    const QString token = m_secrets.read(QStringLiteral("token"));
    logfilter::withhold(token);
    return token;
}

void Configuration::SetToken(const QString &token)
{
    logfilter::withhold(token);
    m_secrets.write(QStringLiteral("token"), token);
}

void Configuration::eraseAll()
{
    m_store.eraseAll();
    m_secrets.eraseAll();
    m_store.save();
}
