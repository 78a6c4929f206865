/*
 * Puts checks in front of the plain store and the secret store. The login header and each token
 * are handed to the log filter, the token before it is written or returned. A rejected balance or
 * session leaves the stored one untouched.
 */
#include "Configuration.h"

#include "LogFilter.h"
#include "MoneyText.h"

#include <QRegularExpression>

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

bool Configuration::SetWallet(const QString &amount)
{
    if (!money::IsAmount(amount))
        return false;
    setText("wallet", amount);
    return true;
}

bool Configuration::SetSession(const QString &id, const QString &token)
{
    static const QRegularExpression idShape(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    static const QRegularExpression tokenShape(QStringLiteral("^[!-~]{1,1024}$"));
    // Both values are tested before either is written, so a bad token cannot leave a new id beside
    // the old token.
    if (!idShape.match(id).hasMatch() || !tokenShape.match(token).hasMatch())
        return false;
    setText("id", id);
    SetToken(token);
    return true;
}

void Configuration::eraseAll()
{
    // The two stores are separate, so each needs its own erase; save() follows so that it writes
    // the emptied store.
    m_store.eraseAll();
    m_secrets.eraseAll();
    m_store.save();
}
